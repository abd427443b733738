/*
 * Supplies the pictures and numbers of the thumbnails. A level's picture is taken when it is
 * played and saved to a file; when the page opens, FillPage loads the files and photographs a
 * temporary copy of each unlocked level that has none. Both ways share one camera and its render
 * target, and save through Keep in the background. _saving lets FillPage wait for the latest save,
 * and _filling lets a closing page stop the work.
 */
#include "game/core/level_selection/level_thumbnails.h"

#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/game_manager.h"

using namespace engine;
using com::zembrix::levelselection::LevelSelectionButton;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

namespace {

constexpr float kZoom = .68f;  // leaves out the strips that the HUD and the tool box cover
constexpr float kPageEntrySeconds = .45f;
constexpr int kFramesBetweenCopies = 6;  // so that the page can still be scrolled

// By version, since an update may change how a level looks.
std::filesystem::path FileOf(LevelIDs level) {
  return Application::DataFolder() /
         fmt::format("thumbnail-{}-{}.png", Application::GetProgram().version, LevelName(level));
}

std::optional<Bitmap> Load(LevelIDs level) {
  const std::optional<std::string> png = Files::Read(FileOf(level));
  return png ? Bitmap::FromPng(*png) : std::nullopt;
}

ui::SpritePtr Rounded(Bitmap picture) {
  const Vec2 size = LevelThumbnails::kSize;
  return ui::MakeSprite(size, [size, picture = std::move(picture)](Sketch& sketch) {
    sketch.Box({0, 0}, size, LevelThumbnails::kCornerRadius).Clip().Draw(picture, {0, 0}, size);
  });
}

/// Gives a value back what it held, however the scope ends.
template <class T>
class Preserved {
 public:
  explicit Preserved(T& value) : _value(value), _before(value) {}
  ~Preserved() { _value = _before; }

 private:
  T& _value;
  T _before;
};

}  // namespace

void LevelThumbnails::OnCreate() {
  _page->_levelSelectionPageHandler->LevelSelectionPageOpened.Add(this, &LevelThumbnails::OnPageOpened);
  _page->_levelSelectionPageHandler->LevelSelectionPageClosed.Add(this, [this] { _filling.Stop(); });
  // Without graphics no pictures are taken or loaded, but the numbers are still set, as the page
  // events are already connected.
  if (!Graphics::IsAvailable()) return;
  _camera->_target = std::make_shared<RenderTexture>(kSize);
  LevelManager::LevelSessionStarted.Add(this, [this] {
    const LevelIDs level = LevelManager::Session().CurrentLevelID();
    std::error_code unreadable;
    // With the error code, exists() returns false instead of throwing, so an unreadable path leads
    // to a new picture.
    if (!std::filesystem::exists(FileOf(level), unreadable)) StartRoutine(PhotographRunningLevel(level));
  });
}

void LevelThumbnails::OnPageOpened() {
  for (const auto& thumbnail : _page->Thumbnails()) {
    const int index = GameManager::LevelManager().FindLevelIndex(static_cast<LevelIDs>(thumbnail->LevelID()));
    // Indices start at 0 and the numbers shown at 1.
    if (index >= 0) thumbnail->SetNumber(index + 1);
  }
  // Ends a run left from an earlier opening, so that two do not fill the same thumbnails.
  _filling.Stop();
  if (Graphics::IsAvailable()) _filling = StartRoutine(FillPage());
}

Routine LevelThumbnails::FillPage() {
  // A picture may still be on its way to disk; without the wait its file could be missing or
  // incomplete when read.
  if (_saving.valid()) _saving.wait();
  std::vector<Ref<LevelSelectionButton>> missing;
  for (const auto& thumbnail : _page->Thumbnails()) {
    if (!thumbnail->IsUnlocked() || thumbnail->HasPicture() || !_page->GetLevelSelectionSo(thumbnail->LevelID())) {
      continue;
    }
    if (std::optional<Bitmap> kept = Load(static_cast<LevelIDs>(thumbnail->LevelID()))) {
      thumbnail->SetSprite(Rounded(std::move(*kept)));
      // One file per frame spreads out the decoding.
      co_await wait::NextFrame();
    } else {
      missing.push_back(thumbnail);
    }
  }

  // Copies are costly to build, so they wait until the page's .3 second entry is over.
  co_await wait::RealSeconds(kPageEntrySeconds);
  for (const auto& thumbnail : missing) {
    Guarded("LevelThumbnails", [&] {
      const auto level = static_cast<LevelIDs>(thumbnail->LevelID());
      const Bitmap picture = PhotographCopy(level);
      thumbnail->SetSprite(Rounded(picture));
      Keep(level, picture);
    });
    for (int frame = 0; frame < kFramesBetweenCopies; ++frame) co_await wait::NextFrame();
  }
}

Routine LevelThumbnails::PhotographRunningLevel(LevelIDs level) {
  // Held as a Ref and tested after the waits, since the level may have ended in the meantime.
  const Ref<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager();
  co_await wait::NextFrame();  // its start hooks may have things to place
  co_await wait::EndOfFrame();
  const Camera* levelCamera = game ? game->MiniGameCamera() : nullptr;
  if (!levelCamera || !levelCamera->IsRunning()) co_return;
  AimLike(*levelCamera);
  _camera->Render();
  Keep(level, _camera->_target->Read());
}

Bitmap LevelThumbnails::PhotographCopy(LevelIDs level) {
  // Building the copy may draw random numbers, and its lighting replaces the current one. Both are
  // put back on return, so the running level goes on undisturbed.
  const Preserved random(Random());
  const Preserved lighting(Lighting::Current());
  const MiniGameSystemManager& host = GameManager::MiniGameSystemManager();

  // The inactive parent keeps the copy from starting before PrepareForThumbnail has set its
  // variant; it is activated after that.
  Object& studio = GetObject().AddInactiveChild("Studio");
  studio.Destroy();  // at the end of the frame, whatever happens below
  MiniGameManager& copy = host.FindTemplate(TypeOf(level))->InstantiateUnder(studio);
  copy.PrepareForThumbnail(VariantOf(level));
  copy.GetObject().SetActive(true);

  AimLike(*Ref(copy.MiniGameCamera()));

  Lighting& current = Lighting::Current();
  current = host.LightingFor(copy);
  // The copy's sun is replaced by _sun with the same place, colour and shadow radius.
  if (const Light* sun = current.sun.Get()) {
    _sun->GetObject().SetPosition(sun->GetObject().Position()).SetRotation(sun->GetObject().Rotation());
    _sun->_color = sun->_color;
    _sun->_shadowRadius = sun->_shadowRadius;
    current.sun = _sun;
  }
  // Draws the copy's tree alone, so the running level stays out of the picture.
  _camera->RenderTree(copy.GetObject());
  return _camera->_target->Read();
}

void LevelThumbnails::AimLike(const Camera& levelCamera) {
  Managers::MatchCamera(*_camera, levelCamera);
  // Scaling comes after the match, so that it starts from the level camera's values: a field of
  // view of 60 becomes 40.8. Both sizes are scaled to serve perspective and orthographic cameras
  // alike.
  _camera->_fieldOfView *= kZoom;
  _camera->_orthographicSize *= kZoom;
}

void LevelThumbnails::Keep(LevelIDs level, Bitmap picture) {
  // The job owns its path and picture, so it depends on nothing that the caller may change or
  // release.
  _saving = Meanwhile([file = FileOf(level), picture = std::move(picture)] { Files::Save(file, picture.ToPng()); });
}
