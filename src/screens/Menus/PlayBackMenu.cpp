/*
 * Lays out the practice controls in one column and passes events between the playlist, the player
 * and the views. A track from a playlist goes through loadTrack() to the player, whose
 * EVENT_TRACK_LOADED then fills in the labels and the progress bar. Progress events move the bar
 * and let the loop controls jump back; the end of the track either jumps back too or stops
 * playing. The native iOS output selector follows the panel: restored when it opens, hidden when
 * its handle is touched or it has closed.
 */
#include "screens/Menus/PlayBackMenu.h"

#include "core/constants.h"
#include "platform/display/DisplayStage.h"
#include "screens/Menus/Playback/ArtworkView.h"
#include "screens/Menus/Playback/LoopControls.h"
#include "screens/Menus/Playback/ProgressBar.h"
#include "screens/Menus/Playback/TransportControls.h"
#include "screens/Menus/Playback/VolumeControls.h"
#include "screens/ThemeConstants.h"

#include <cmath>

namespace tessary {
namespace {

constexpr Colour HIGHLIGHT_COLOUR = 0x344020;
constexpr Colour BACKGROUND_COLOUR = 0x0C0F07;

// Design pixels
constexpr int SIDE_MARGIN = 50;
constexpr int ARTWORK_SIDE = 350;
constexpr int COMPACT_ARTWORK_SIDE = 320;

// Screen pixels
constexpr int WIDTH_LEFT_FOR_TAB = 75;
constexpr int OUTPUT_SELECTOR_HEIGHT = 100;

// Stacks the rows with equal gaps above, between and below them, each centred across the area.
void spreadOut(const std::vector<DisplayObject*>& rows, const QRectF& area) {
    double room = area.height();
    for (const DisplayObject* row : rows)
        room -= row->height();
    // Two rows of 300 and 100 in a height of 1000 leave 600, so there are three gaps of 200 and
    // the tops lie at 200 and 700. Rows taller than the area together make the gap negative and
    // overlap.
    const double gap = room / static_cast<double>(rows.size() + 1);
    double top = area.top();
    for (DisplayObject* row : rows) {
        row->moveTo(std::round(area.center().x() - row->width() / 2), std::round(top + gap));
        // Kept unrounded, so that rounding errors don't add up from row to row.
        top += gap + row->height();
    }
}

} // namespace

PlayBackMenu::PlayBackMenu(const TabPlace& place, PlaylistManager& playlistManager, MusicPlayer& musicPlayer)
    : MenuPanel(place, TABID_PLAYBACK, "PLAYBACK", HIGHLIGHT_COLOUR,
                static_cast<int>(DisplayStage::current().width()) - WIDTH_LEFT_FOR_TAB),
      _playlistManager(playlistManager),
      _musicPlayer(musicPlayer),
      _sideMargin(scaledWhole(SIDE_MARGIN)) {
    // The rows fit the space beside the tab, not the panel's inner width, which is taken from the
    // stage alone.
    buildContents(place.widthBesideTab() - 2 * _sideMargin);

    playlistManager.addEventListener(PlaylistManager::EVENT_PLAYLIST_LOADED, this,
                                     &PlayBackMenu::playlistLoadedHandler);
    // An update that leaves the playlist empty keeps the loaded track.
    playlistManager.addEventListener(PlaylistManager::EVENT_CURRENT_PLAYLIST_UPDATED, this,
                                     [this](const PlaylistPtr& playlist) {
                                         if (!playlist->tracks.empty())
                                             loadTrack(playlist->tracks.front());
                                     });
    musicPlayer.addEventListener(MusicPlayer::EVENT_TRACK_LOADED, this, &PlayBackMenu::showLoadedTrack);
    musicPlayer.addEventListener(MusicPlayer::EVENT_TRACK_COMPLETE, this, &PlayBackMenu::finishTrack);
    musicPlayer.addEventListener(MusicPlayer::EVENT_PLAY_PROGRESS, this, &PlayBackMenu::showProgress);
    _artwork->addEventListener(ArtworkView::TAPPED, &playlistManager, &PlaylistManager::browseForTracksToAdd);
    // While the song plays, EVENT_PLAY_PROGRESS redraws the position; while it is paused, moving
    // the handle has to.
    _progress->addEventListener(ProgressBar::HANDLE_MOVED, this, [this] {
        if (!_musicPlayer.isPlaying())
            showProgress();
    });
}

void PlayBackMenu::buildContents(double rowWidth) {
    DisplayObject& contents = menuContents();
    const double innerHeight = menuInnerPanelHeight();
    addBackground(BACKGROUND_COLOUR);

    _artwork = contents.addChild<ArtworkView>(
        scaled(innerHeight <= COMPACT_LAYOUT_HEIGHT ? COMPACT_ARTWORK_SIDE : ARTWORK_SIDE));
    DisplayObject* labels = addTrackLabels(rowWidth);
    auto* transport = contents.addChild<TransportControls>(_musicPlayer, rowWidth);
    _loop = contents.addChild<LoopControls>(_musicPlayer, rowWidth, HIGHLIGHT_COLOUR);
    _progress = contents.addChild<ProgressBar>(_musicPlayer, rowWidth, HIGHLIGHT_COLOUR);

    std::vector<DisplayObject*> rows{_artwork, labels, transport, _loop, _progress};
    // On iOS the bottom 100 pixels are left free for the native output selector, and there is no
    // volume row.
    QRectF area(_sideMargin, 0, rowWidth, innerHeight);
    if (isIOS(getDeviceType()))
        area.setBottom(innerHeight - OUTPUT_SELECTOR_HEIGHT);
    else
        rows.push_back(contents.addChild<VolumeControls>(_musicPlayer, rowWidth));
    spreadOut(rows, area);
}

DisplayObject* PlayBackMenu::addTrackLabels(double rowWidth) {
    auto* labels = menuContents().addChild<DisplayObject>();
    _title = labels->addChild<Label>("No track loaded", TRACK_NAME_LABEL, HALIGN_CENTRE);
    _artist = labels->addChild<Label>("", TRACK_ARTIST_LABEL, HALIGN_CENTRE);
    _title->setFixedWidth(rowWidth);
    _artist->setFixedWidth(rowWidth);
    _artist->setY(_title->bottom());
    // spreadOut() reads this height to stack the two labels as one row.
    labels->setSize({rowWidth, _artist->bottom()});
    return labels;
}

// An empty playlist's blank track has no length, so it doesn't come back.
void PlayBackMenu::playlistLoadedHandler(const PlaylistPtr& playlist) {
    if (_musicPlayer.currentTrack() || playlist->tracks.empty())
        return;
    const TrackPtr& last = playlist->tracks.back();
    if (last->trackLengthSeconds > 0 && !last->track().isEmpty())
        loadTrack(last);
}

void PlayBackMenu::loadTrack(const TrackPtr& track) {
    _musicPlayer.loadTrack(track);
    _artwork->showArtworkOf(*track);
}

void PlayBackMenu::showLoadedTrack() {
    const Track& track = *_musicPlayer.currentTrack();
    _title->setText(track.track().toUpper());
    _artist->setText(track.artist);
    _progress->reset();
    _progress->showLength(track.trackLengthHHMMSS());
}

// The loop is asked to jump back only while the song is playing, and playing stops only if it
// declines.
void PlayBackMenu::finishTrack() {
    // A phone's report of the end may arrive just after the user has paused.
    if (_musicPlayer.isPlaying() && !_loop->jumpBackAtEnd())
        _musicPlayer.playPause();
    _progress->reset();
}

void PlayBackMenu::showProgress() {
    // Drawn first, so that a jump back can then reset the bar instead of leaving it past the out
    // point.
    _progress->showPosition();
    if (_loop->jumpBackIfPastOut())
        _progress->reset();
}

void PlayBackMenu::onDisplayHandler() {
    MenuPanel::onDisplayHandler();
    // The flag is exchanged only once there is a playlist, so opening the panel before that
    // doesn't use up the first show.
    if (const PlaylistPtr& playlist = _playlistManager.currentPlaylist();
        playlist && std::exchange(_firstShow, false)) {
        // Passing through -1 makes the index change even if it was 0 already.
        playlist->setCurrentTrackIndex(-1);
        playlist->setCurrentTrackIndex(0);
    }
    // The native view is placed in points, which are two pixels each.
    _musicPlayer.startIOSAudioSession(
        _sideMargin, static_cast<int>(menuInnerPanelHeight() - OUTPUT_SELECTOR_HEIGHT) / 2,
        static_cast<int>(menuInnerPanelWidth() - 2 * _sideMargin) / 2, OUTPUT_SELECTOR_HEIGHT / 2);
    _musicPlayer.restoreIOSAudioOutputSelector();
}

void PlayBackMenu::onHideHandler() {
    MenuPanel::onHideHandler();
    _musicPlayer.hideIOSAudioOutputSelector();
}

void PlayBackMenu::tabHighlightDragOn() {
    MenuPanel::tabHighlightDragOn();
    // The selector is a native view that doesn't slide with the panel, so it goes before a drag
    // starts. onDisplayHandler() brings it back if the panel opens or stays out.
    _musicPlayer.hideIOSAudioOutputSelector();
}

} // namespace tessary
