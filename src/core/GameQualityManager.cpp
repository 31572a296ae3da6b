/*
 * Chooses a quality level from 0 to 2 and carries it to the platform's quality setting, the active
 * terrain, the main camera and, in full screen, the resolution. ApplyCustomQualityLevel turns a
 * level into stored values, and the scene, camera and FullScreen steps only copy those values out,
 * so it has to run before them. Init applies the platform's present level first and then lets the
 * automatic choice replace it once. SwitchQualityLevel takes the same path through
 * UpdateAllSettings for a level picked later.
 */
#include "core/GameQualityManager.h"

#include "platform/Log.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/QualitySettings.h"
#include "platform/device/Screen.h"
#include "platform/render/Terrain.h"

namespace game {

using platform::Log;
using platform::LogLevel;

namespace {

bool isLevel(int level) { return level >= 0 && level <= 2; }

// Fill rate (megapixels per second) guessed from the shader level, processors and graphics memory.
int estimateFillrate(int shaderLevel, int processors, int memoryMb) {
    // The shader level sets the base, which processors and memory then scale. Shader level 30 with
    // 4 processors and 512 MB gives 3000 x 2 x 2 = 12000; shader level 25 with 2 processors and
    // 128 MB gives 2000 / 2 = 1000.
    int fill = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    if (processors >= 6)
        fill *= 3;
    else if (processors >= 3)
        fill *= 2;
    if (memoryMb >= 512)
        fill *= 2;
    else if (memoryMb <= 128)
        fill /= 2;
    return fill;
}

}  // namespace

// One far clip distance for each level, 0 to 2.
GameQualityManager::GameQualityManager() : FarClipPlane{400.0f, 600.0f, 800.0f} {}

void GameQualityManager::Init() {
    overallQuality = platform::QualitySettings::getQualityLevel();
    ApplyCustomQualityLevel(overallQuality);
    InitializeSceneSettings();
    InitializeCameraSettings();
    if (platform::Screen::fullScreen()) FullScreen();
    AutoChooseQualityLevel();
}

void GameQualityManager::AutoChooseQualityLevel() {
    if (autoChoosed) return;
    int fill = platform::DeviceInfo::graphicsPixelFillrate();
    // A negative rate is taken as unknown and replaced by the estimate.
    if (fill < 0)
        fill = estimateFillrate(platform::DeviceInfo::graphicsShaderLevel(), platform::DeviceInfo::processorCount(),
                                platform::DeviceInfo::graphicsMemorySize());
    // Single precision throughout, thresholds included: the comparisons sit close to whole numbers.
    const long long pixels = static_cast<long long>(platform::Screen::width()) * platform::Screen::height();
    // More pixels demand a higher rate for the same level. At 1920 x 1080, k is 2193600 x 0.00003
    // = 65.8, so the thresholds are about 8555 and 19742, and a rate of 12000 gives level 1.
    const float k = static_cast<float>(pixels + 120000) * 0.00003f;
    const float thresholds[2] = {k * 130.0f, k * 300.0f};
    int level = 0;
    while (level <= 1 && static_cast<float>(fill) > thresholds[level]) ++level;
    overallQuality = level;
    UpdateAllSettings();
    // Set once a choice is made, so running Init again does not overrule a level switched to
    // since.
    autoChoosed = true;
}

void GameQualityManager::SwitchQualityLevel(int level) {
    if (!isLevel(level)) {
        Log::error("Qulity Level is out of range!");
        return;
    }
    overallQuality = level;
    UpdateAllSettings();
}

void GameQualityManager::UpdateAllSettings() {
    // Nothing is reapplied when the platform already has this level; a new terrain or camera is
    // served by UpdateSceneQuality and UpdateCameraSettings instead.
    if (platform::QualitySettings::getQualityLevel() == overallQuality) return;
    UpdateGameQuality();
    InitializeSceneSettings();
    InitializeCameraSettings();
    if (platform::Screen::fullScreen()) FullScreen();
}

void GameQualityManager::UpdateGameQuality() {
    platform::QualitySettings::setQualityLevel(overallQuality, false);
    ApplyCustomQualityLevel(overallQuality);
    // Reads back what the platform reports after the change, so the far clip plane chosen next
    // follows the level in force.
    overallQuality = platform::QualitySettings::getQualityLevel();
}

void GameQualityManager::ApplyCustomQualityLevel(int level) {
    // Integer forms of n x 0.2 rounded up and n x 0.5 rounded down, as single precision gives them.
    const int n = static_cast<int>(platform::Screen::resolutions().size());
    switch (level) {
        case 0:
            currentRenderingPath = platform::RenderingPath::Forward;
            heightmapPixelError = 200.0f;
            treeDistance = 400.0f;
            resolutionLevel = (n + 4) / 5;
            break;
        case 1:
            currentRenderingPath = platform::RenderingPath::Forward;
            heightmapPixelError = 200.0f;
            treeDistance = 600.0f;
            resolutionLevel = n / 2;
            break;
        case 2:
            currentRenderingPath = platform::RenderingPath::DeferredLighting;
            heightmapPixelError = 200.0f;
            treeDistance = 800.0f;
            resolutionLevel = n - 1;
            break;
        default:
            break;
    }
}

void GameQualityManager::InitializeSceneSettings() {
    platform::Terrain* terrain = platform::Terrain::activeTerrain();
    if (!terrain) return;
    terrain->heightmapPixelError = heightmapPixelError;
    terrain->treeDistance = treeDistance;
}

void GameQualityManager::InitializeCameraSettings() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) {
        onceLog.warning("GameQualityManager: no main camera, camera settings skipped");
        return;
    }
    if (camera->orthographic) return;
    camera->renderingPath = currentRenderingPath;
    // Init can bring in a platform level above 2, which would index past the three distances.
    if (!isLevel(overallQuality)) {
        onceLog.warning("GameQualityManager: quality level " + std::to_string(overallQuality) +
                        " has no far clip plane; left as it is");
        return;
    }
    camera->farClipPlane = FarClipPlane[static_cast<std::size_t>(overallQuality)];
}

void GameQualityManager::FullScreen() {
    const auto& list = platform::Screen::resolutions();
    if (list.empty()) return;
    const int last = static_cast<int>(list.size()) - 1;
    // The stored index can lie outside the list: with a single resolution, level 0 computes (1 +
    // 4) / 5 = 1, which is brought back to 0.
    const int index = resolutionLevel < 0 ? 0 : (resolutionLevel > last ? last : resolutionLevel);
    const auto& r = list[static_cast<std::size_t>(index)];
    platform::Screen::setResolution(r.width, r.height, true);
}

// Only takes over the platform's level; nothing is applied to the scene, camera or screen.
void GameQualityManager::InitializeGameSettings() { overallQuality = platform::QualitySettings::getQualityLevel(); }

void GameQualityManager::InitializeScreenResolutions() {
    if (platform::Screen::fullScreen()) FullScreen();
}

void GameQualityManager::UpdateScreenResolutions() {
    if (platform::Screen::fullScreen()) FullScreen();
}

void GameQualityManager::UpdateSceneQuality() { InitializeSceneSettings(); }

void GameQualityManager::UpdateCameraSettings() { InitializeCameraSettings(); }

}  // namespace game
