/*
 * Turns a list of texts, or a parameter's range, into a labelled box whose choice a CoverFlow
 * spinner can change. `_dataSource` and `_displayData` run in parallel: the first is matched and
 * written back, the second is shown. `_selectedDataIndex` goes along with the spinner, while
 * `_originalSelectedDataIndex` is the choice that an aborted turn returns to. New choices pass
 * through commit(), which checks the index and leaves the label alone while the spinner is open. A
 * touch opens the spinner, its callbacks move the index, and spinnerClosed() commits and reports.
 */
#include "screens/UI/CoverFlowStyledTextField.h"

#include "core/events/ControlChangeEvent.h"
#include "core/util/util.h"
#include "platform/display/Image.h"
#include "platform/events/EventLoop.h"
#include "screens/Assets.h"
#include "screens/UI/ControlGridLayout.h"

namespace tessary {
namespace {

// Design pixels
constexpr double BORDER = 3;
// Of the field's size
constexpr double CHEVRON_SHARE = 0.7;

// Counts in integers, so that no rounding error builds up along the list. With step 1 it counts
// tenths: a range of 0 to 2 runs from 0 to 20 and gives 21 texts. With another step it counts
// whole units, and the same range gives three.
QStringList valuesOf(const Parameter& parameter) {
    const int perUnit = parameter.step == 1 ? 10 : 1;
    QStringList values;
    for (int value = parameter.min * perUnit; value <= parameter.max * perUnit; ++value)
        values << util::toFixedString(1.0 * value / perUnit, parameter.step);
    return values;
}

// The black box inside a selector's frame.
RoundedRect* addSelectorBox(DisplayObject& parts, const QRectF& frame) {
    const double border = scaled(BORDER);
    return parts.addChild<RoundedRect>(frame.adjusted(border, border, -border, -border), BLACK,
                                       Corners::all(CoverFlowLook::cornerRadius() - border));
}

} // namespace

// The initialisers rely on the order in which the fields are declared: isSelector() reads
// `_baseParameter`, and `_labelBg` is built from `_parts` and `_frame`.
CoverFlowStyledTextField::CoverFlowStyledTextField(QStringList values, int selectedIndex,
                                                   const CoverFlowLook& look, ParameterPtr parameter)
    : _dataSource(std::move(values)),
      _displayData(_dataSource),
      _look(look),
      _baseParameter(std::move(parameter)),
      _parts(addChild<DisplayObject>()),
      _frame(_parts->addChild<RoundedRect>(QRectF({}, look.size), look.colour,
                                           Corners::all(CoverFlowLook::cornerRadius()))),
      _labelBg(isSelector() ? addSelectorBox(*_parts, _frame->bounds()) : _frame),
      _label(look.addLabelTo(*_parts)) {
    // Has to come before the chevrons, which are measured from width() and height().
    setSize(look.size);
    // The disabled colour is meant for the grey tiles, and would be lost on the box.
    TextLook text = look.textLook();
    text.disabledColour = text.colour;
    _label->setLook(text);
    if (!look.isVertical) {
        addChevron("arrow_left", true);
        addChevron("arrow_right", false);
    }
    commit(selectedIndex);
    addEventListener(TOUCH, this, &CoverFlowStyledTextField::onTouch);
}

CoverFlowStyledTextField* CoverFlowStyledTextField::fromDeviceList(DisplayObject& parent,
                                                                   const Catalogue::Models& devices,
                                                                   int selectedIndex,
                                                                   const CoverFlowLook& look) {
    return fromDataArray(parent, devices, &Device::name, selectedIndex, look);
}

CoverFlowStyledTextField* CoverFlowStyledTextField::fromPatchList(DisplayObject& parent,
                                                                  const PatchList& patches, int selectedIndex,
                                                                  const CoverFlowLook& look) {
    const auto numberOf = [](const PatchPtr& patch) { return util::zeroPad(patch->number(), 2); };
    return fromDataArray(parent, patches, numberOf, selectedIndex, look);
}

CoverFlowStyledTextField* CoverFlowStyledTextField::fromParameter(DisplayObject& parent,
                                                                  ParameterPtr parameter,
                                                                  const CoverFlowLook& look) {
    auto* field = parent.addChild<CoverFlowStyledTextField>(QStringList(), 0, look, std::move(parameter));
    // The constructor got an empty list, so its commit(0) changed nothing. This call supplies the
    // values and the first choice.
    field->reinitialiseSelectorFromParam(look.colour);
    return field;
}

void CoverFlowStyledTextField::addChevron(const QString& picture, bool onTheLeft) {
    const double radius = CoverFlowLook::cornerRadius();
    // With a width of 100, a height of 40 and a radius of 6, a chevron is 64 by 28. It starts at x
    // = -64 on the left or x = 100 on the right, 6 below the top, so it touches the field without
    // overlapping it.
    QRectF area(0, 0, CHEVRON_SHARE * width() - radius, CHEVRON_SHARE * height());
    area.moveTo(onTheLeft ? -area.width() : width(), (height() - area.height()) / 2);
    const Corners outer = onTheLeft ? Corners{.topLeft = radius, .bottomLeft = radius}
                                    : Corners{.topRight = radius, .bottomRight = radius};
    auto* chevron = _parts->addChild<RoundedRect>(area, CoverFlowLook::NEXT_TILE_COLOUR, outer);
    chevron->addChild<Image>(Assets::picture(picture))->setSize(area.size());
}

void CoverFlowStyledTextField::setSelectedDataIndex(int index) {
    // Comes first because commit() doesn't touch the label of an open field. If the index is then
    // refused, the field shows the choice it had before the spinner opened.
    abortSpinner();
    commit(index);
}

void CoverFlowStyledTextField::settingValue(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (isNumber && isSelector())
        commitValue(value);
}

void CoverFlowStyledTextField::reinitialiseSelectorFromParam(Colour colour) {
    if (!_baseParameter)
        return;
    setSelectedTileBackgroundColour(colour);
    _dataSource = valuesOf(*_baseParameter);
    const QStringList& codes = _baseParameter->stepCodes;
    // Codes replace the numbers only if there is exactly one for each value. Four values with
    // three codes are shown as numbers, since an index must mean the same in both lists.
    _displayData = codes.size() == _dataSource.size() ? codes : _dataSource;
    // Where no value matches, the choice must at least lie in the new list.
    commit(std::min(_originalSelectedDataIndex, static_cast<int>(_dataSource.size()) - 1));
    // The parameter's own value wins over the index kept above. If the list doesn't contain it,
    // commit() refuses the index and the kept one stands.
    commitValue(_baseParameter->patchParamValue());
}

void CoverFlowStyledTextField::setSelectedTileBackgroundColour(Colour colour) {
    // The colour is stored as well as drawn, because the next spinner is built from `_look`.
    if (std::exchange(_look.colour, colour) != colour)
        _frame->setColour(colour);
}

void CoverFlowStyledTextField::initialise(const ControlBinding& binding) {
    if (binding.parameter && binding.parameter != _baseParameter) {
        // The old spinner must be gone before the lists change: it was built from the old texts,
        // and while it is open the commits below wouldn't reach the label.
        abortSpinner();
        _baseParameter = binding.parameter;
        reinitialiseSelectorFromParam(binding.colour);
    }
    setSelectedTileBackgroundColour(binding.colour);
    ControlGridLayout::place(*this, controlIndex(), binding);
    setVisible(true);
}

void CoverFlowStyledTextField::commit(int index) {
    // Callers count on this check: an unmatched value arrives as the list's size, and the last
    // index of an empty list as -1.
    if (index < 0 || index >= _displayData.size())
        return;
    _originalSelectedDataIndex = index;
    // While the spinner is open only the committed index changes, so the new choice appears once
    // the spinner has been aborted.
    if (!isOpen())
        spinnerTurned(index);
}

void CoverFlowStyledTextField::commitValue(double value) {
    // Compares numbers rather than texts, so 2 finds "2.0". Without a match the index equals the
    // list's size, which commit() ignores.
    const auto match = std::ranges::find(std::as_const(_dataSource), value,
                                         [](const QString& text) { return text.toDouble(); });
    commit(static_cast<int>(match - _dataSource.cbegin()));
}

void CoverFlowStyledTextField::onTouch(const Touch& touch) {
    // The touch that opens the spinner is also passed on to it, so one movement of the finger can
    // open and turn it. The second isOpen() is needed because openSpinner() may give up.
    if (touch.began() && isEnabled() && !isOpen() && !_displayData.isEmpty())
        openSpinner();
    if (isOpen())
        _spinner->onTouch(touch);
}

void CoverFlowStyledTextField::openSpinner() {
    // Runs before the spinner exists, so a listener can still change the choice it will start
    // from. It may also dispose of this field, hence the check that follows.
    runGuarded([this] { dispatchEvent(OPENING); });
    if (isDisposed())
        return;
    _spinner =
        own<CoverFlow>(_displayData, _selectedDataIndex, _look, static_cast<CoverFlowListener&>(*this));
    _spinner->init(toStage(boundingRect().center()));
}

// Leaves the committed index alone, which is what lets abortSpinner() undo the turning. The index
// isn't checked here.
void CoverFlowStyledTextField::spinnerTurned(int index) {
    _selectedDataIndex = index;
    _label->setText(_displayData[index]);
}

void CoverFlowStyledTextField::abortSpinner() {
    if (!isOpen())
        return;
    _spinner->dispose();
    // A drag hides the field's parts, and an abort in the middle of one has to bring them back.
    setVisibility(true);
    commit(_originalSelectedDataIndex);
}

void CoverFlowStyledTextField::spinnerClosed() {
    // Must precede abortSpinner(), which would otherwise return to the choice from before the
    // turn. The report comes last, when the field is closed and its label final.
    commit(_selectedDataIndex);
    abortSpinner();
    report();
}

void CoverFlowStyledTextField::report() {
    if (!isSelector()) {
        bubbleEvent(CoverFlowChangeEvent::COVER_FLOW_CHANGE, {id, _selectedDataIndex, _label->text()});
        return;
    }
    // A listener may bind the field anew.
    const ParameterPtr parameter = _baseParameter;
    // Uses the number from `_dataSource`, since the label may show a step code instead.
    const double setting = parameter->getSettingForDisplayValueString(_dataSource[_selectedDataIndex]);
    // The parameter is written before either event goes out, so that listeners already find the
    // new value in it.
    parameter->setPatchParamValue(parameter->getValueForSetting(setting));
    bubbleEvent(ControlChangeEvent::CONTROL_CHANGE, {id, parameter, setting, _label->text()});
    bubbleEvent(ControlChangeEvent::PATCH_PROPERTY_CHANGE_EVENT, parameter);
}

} // namespace tessary
