// The PLAYBACK panel: the song to practise with, and the controls to play, slow down, loop and seek in it.
#pragma once

#include "screens/Menus/MenuPanel.h"
#include "services/practice/MusicPlayer.h"
#include "services/practice/PlaylistManager.h"

namespace tessary {

class ArtworkView;
class LoopControls;
class ProgressBar;

class PlayBackMenu final : public MenuPanel {
public:
    PlayBackMenu(const TabPlace& place, PlaylistManager& playlistManager, MusicPlayer& musicPlayer);

private:
    void onDisplayHandler() override;
    void onHideHandler() override;
    void tabHighlightDragOn() override;

    void buildContents(double rowWidth);
    DisplayObject* addTrackLabels(double rowWidth);
    void playlistLoadedHandler(const PlaylistPtr& playlist);
    void loadTrack(const TrackPtr& track);
    void showLoadedTrack();
    void finishTrack();
    void showProgress();

    PlaylistManager& _playlistManager;
    MusicPlayer& _musicPlayer;
    const int _sideMargin;
    bool _firstShow = true;

    ArtworkView* _artwork;
    Label* _title;
    Label* _artist;
    LoopControls* _loop;
    ProgressBar* _progress;
};

} // namespace tessary
