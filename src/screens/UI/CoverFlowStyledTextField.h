// A small box that shows one choice out of a list, and opens a spinner over itself when it is touched.
#pragma once

#include "core/objects/Catalogue.h"
#include "core/objects/Patch.h"
#include "screens/UI/CoverFlow.h"
#include "screens/UI/CoverFlowChangeEvent.h"
#include "screens/UI/IControl.h"

namespace tessary {

// When its spinner has closed, the field bubbles `COVER_FLOW_CHANGE`; a parameter selector instead writes the
// value into its parameter and bubbles the two events of `ControlChangeEvent`. A field that is hidden,
// disabled, disposed or bound to another parameter takes its spinner down without a report.
class CoverFlowStyledTextField final : public DisplayObject, public IControl, private CoverFlowListener {
public:
    // The field is about to open its spinner. An error in a listener doesn't keep it from doing so.
    static constexpr EventType<> OPENING{"opening"};

    CoverFlowStyledTextField(QStringList values, int selectedIndex, const CoverFlowLook& look,
                             ParameterPtr parameter = {});

    // Each factory adds its field to `parent`. `textOf` is a member of the items, or a function of one.
    template <class Items, class TextOf>
    static CoverFlowStyledTextField* fromDataArray(DisplayObject& parent, const Items& items, TextOf textOf,
                                                   int selectedIndex, const CoverFlowLook& look) {
        QStringList texts;
        for (const auto& item : items)
            texts << std::invoke(textOf, item);
        return parent.addChild<CoverFlowStyledTextField>(std::move(texts), selectedIndex, look);
    }
    // The models' names.
    static CoverFlowStyledTextField* fromDeviceList(DisplayObject& parent, const Catalogue::Models& devices,
                                                    int selectedIndex, const CoverFlowLook& look);
    // The presets' numbers, as two digits.
    static CoverFlowStyledTextField* fromPatchList(DisplayObject& parent, const PatchList& patches,
                                                   int selectedIndex, const CoverFlowLook& look);
    // The parameter's values, shown as its step codes where it has one for each, starting at its own value.
    static CoverFlowStyledTextField* fromParameter(DisplayObject& parent, ParameterPtr parameter,
                                                   const CoverFlowLook& look);

    // Follows an open spinner.
    int selectedDataIndex() const { return _selectedDataIndex; }
    // Commits and shows that choice, and takes an open spinner down. An index beyond the list changes no
    // choice.
    void setSelectedDataIndex(int index);
    // For a selector: commits the value equal to the text's number, if any. An open spinner stays open.
    void settingValue(const QString& text);
    // Takes the values, and the choice, from the parameter again.
    void reinitialiseSelectorFromParam(Colour colour);
    void setSelectedTileBackgroundColour(Colour colour);

    const ParameterPtr& baseParameter() const override { return _baseParameter; }
    // With another parameter it also takes that one's values.
    void initialise(const ControlBinding& binding) override;

    bool isOpen() const { return static_cast<bool>(_spinner); }
    // The spinner has yet to reach the item that it will stop at.
    bool isTurning() const { return _spinner && _spinner->isTurning(); }
    // Closes an open spinner without a report, and returns to the committed choice.
    void abortSpinner() override;

    Label& label() const { return *_label; }
    RoundedRect& labelBg() const { return *_labelBg; }

    // Carried in the reports.
    int id = -1;

private:
    bool isSelector() const { return _baseParameter && _baseParameter->isSelector(); }
    void addChevron(const QString& picture, bool onTheLeft);
    // Of what it draws; the field itself stays, and keeps its touch.
    void setVisibility(bool visible) { _parts->setVisible(visible); }
    void commit(int index);
    void commitValue(double value);
    void onTouch(const Touch& touch);
    void openSpinner();
    void report();

    void spinnerTurned(int index) override;
    void spinnerDragged() override { setVisibility(false); }
    void spinnerRepositioned() override { setVisibility(true); }
    void spinnerClosed() override;
    void onVisibilityChanged() override { abortSpinner(); }
    void onEnabledChanged() override { abortSpinner(); }

    QStringList _dataSource;
    QStringList _displayData;
    int _selectedDataIndex = 0;
    int _originalSelectedDataIndex = 0;
    CoverFlowLook _look;
    ParameterPtr _baseParameter;

    DisplayObject* _parts;
    // A selector's border; otherwise the box itself.
    RoundedRect* _frame;
    RoundedRect* _labelBg;
    Label* _label;
    DisplayPtr<CoverFlow> _spinner;
};

} // namespace tessary
