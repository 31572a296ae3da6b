#pragma once
// The game's graphics quality: one of three levels, 0 (low) to 2 (high), each with a rendering
// path, terrain detail, tree distance, camera far clip plane and a full-screen resolution. Where
// the player never chose a level, the first Init of the process picks one from the device's
// graphics power and screen size. One lazily created instance for the whole process; it reads
// and writes no saved preferences (the screens save the choice).
#include <array>

#include "platform/LogOnce.h"
#include "platform/Singleton.h"
#include "platform/render/Camera.h"

namespace game {

class GameQualityManager {
public:
    static GameQualityManager& Instance() { return platform::Singleton<GameQualityManager>::get(); }
    GameQualityManager();

    // Takes the engine's level, applies it to the scene, camera and screen, then runs the
    // automatic choice (once per process).
    void Init();
    void AutoChooseQualityLevel();
    // 0, 1 or 2; anything else logs "Qulity Level is out of range!" and changes nothing.
    void SwitchQualityLevel(int level);
    // Nothing when the engine already runs `overallQuality`.
    void UpdateAllSettings();
    void UpdateGameQuality();
    // The per-level fields; any other level changes nothing.
    void ApplyCustomQualityLevel(int level);
    // The active terrain's detail; a scene without one is left alone.
    void InitializeSceneSettings();
    // The main camera's rendering path and far clip plane; an orthographic camera is left alone.
    void InitializeCameraSettings();
    // Full screen at entry `resolutionLevel` of the screen's resolution list (the last entry when
    // the index is past it); nothing with an empty list.
    void FullScreen();

    int CurQuality() const { return overallQuality; }
    int GetResolutionLevel() const { return resolutionLevel; }
    void InitializeGameSettings();
    void InitializeScreenResolutions();
    void UpdateScreenResolutions();
    void UpdateSceneQuality();
    void UpdateCameraSettings();

    std::array<float, 3> FarClipPlane{};
    int overallQuality = 0;
    bool autoChoosed = false;
    platform::RenderingPath currentRenderingPath = platform::RenderingPath::Forward;
    float heightmapPixelError = 0.0f;
    float treeDistance = 0.0f;
    int resolutionLevel = 0;

private:
    platform::OnceLog onceLog;
};

}  // namespace game
