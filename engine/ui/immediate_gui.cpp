/*
 * Runs one Dear ImGui frame over the running ImmediateGui components and shows it through
 * GuiSurface, a graphic on a persistent canvas. Input events write to ImGui's IO between frames.
 * BeginFrame then adds the screen size, time step and finger, the components make their calls, and
 * EndFrame renders the lists that Draw later replays. RunAll creates the surface when something
 * runs and destroys it when nothing does.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "engine/ui/brush.h"
#include "engine/ui/roster.h"

namespace engine::ui {
namespace {

constexpr float kStyleScale = 3;
constexpr float kOversampling = 1.5f;  // keeps enlarged text sharp
const ImVec2 kNoMouse(-FLT_MAX, -FLT_MAX);

constexpr std::pair<ImGuiKey, Key> kKeys[] = {{ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},
                                              {ImGuiKey_Enter, Key::Enter},         {ImGuiKey_Escape, Key::Escape},
                                              {ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
                                              {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End}};

// Flips between the y axis that runs up the screen and ImGui's, which runs down: at a height of
// 1000, 200 becomes 800 and back.
ImVec2 ToGui(Vec2 screenPoint) { return {screenPoint.x, Screen::Height() - screenPoint.y}; }
Vec2 FromGui(float x, float y) { return {x, Screen::Height() - y}; }

/// Owns the ImGui context, and stands for its windows on a canvas of its own.
class GuiSurface : public Graphic, public PointerHandler {
 public:
  GuiSurface() : _context(ImGui::CreateContext()) {
    _takesTouches = true;
    // CreateContext leaves a context that is already current in place, so this one is chosen
    // explicitly.
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    // Lets ImGui put more vertices in a list than its 16-bit indices reach; DrawCommand must then
    // add each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // ImGui looks keys up in KeysDown through this map, so OnKey has to use the same numbers.
    for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = static_cast<int>(key);
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = style.GrabRounding = 4;
    // Comes after the rounding is set and scales that too, from 4 to 12.
    style.ScaleAllSizes(kStyleScale);
    Input::TextTyped.Add(this, &GuiSurface::Type);
    Input::KeyPressed.Add(this, &GuiSurface::OnKey);
    Input::WheelTurned.Add(this, &GuiSurface::OnWheel);
  }
  ~GuiSurface() override { ImGui::DestroyContext(_context); }

  void BeginFrame() {
    // `_density` starts at 0, so the first frame builds the font. It has to happen before
    // NewFrame, which needs a built atlas and locks it until Render.
    if (_density != Screen::PixelsPerUnit()) BuildFont();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Width(), Screen::Height()};
    // ImGui asserts that the step is above zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    io.MouseDown[0] = _finger.has_value();
    // The frame in which the button goes up still gets the finger's last position, so that the
    // release lands on the widget that was pressed. The mouse leaves one frame later.
    io.MousePos = _mouse;
    if (!_finger) _mouse = kNoMouse;  // nothing stays hovered once the finger has gone
    ImGui::NewFrame();
  }

  void EndFrame() {
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    // Only presses are reported, never releases, so each key counts as down for a single frame.
    std::ranges::fill(io.KeysDown, false);
    SetTyping(io.WantTextInput);
  }

  bool Covers(Vec2 screenPoint) const override {
    // Tests the windows as the last frame left them. Where none matches, the surface does not
    // claim the touch.
    return std::any_of(_context->Windows.begin(), _context->Windows.end(), [&](const ImGuiWindow* window) {
      return window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
             window->OuterRectClipped.Contains(ToGui(screenPoint));
    });
  }

  void Draw(Brush& brush, const Area&) const override {
    // Null until a frame has been rendered.
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; data && i < data->CmdListsCount; ++i) {
      const ImDrawList& list = *data->CmdLists[i];
      for (const ImDrawCmd& command : list.CmdBuffer) DrawCommand(brush.Batch(), list, command);
    }
  }

 private:
  void OnDisable() override { SetTyping(false); }

  void OnPointerDown(const Pointer& pointer) override {
    // Later fingers are ignored until this one lifts.
    if (!_finger) _finger = pointer.id;
    OnDrag(pointer);
  }
  void OnDrag(const Pointer& pointer) override {
    if (_finger == pointer.id) _mouse = ToGui(pointer.position);
  }
  void OnPointerUp(const Pointer& pointer) override {
    if (_finger == pointer.id) _finger.reset();
  }

  void OnWheel(Vec2 point, float notches) {
    // ImGui scrolls the window under the mouse, so the mouse has to be there, unless a finger
    // already holds it.
    if (!_finger) _mouse = ToGui(point);
    _context->IO.MouseWheel += notches;
  }
  void OnKey(Key key) {
    if (key == Key::Paste) return Type(Device::Clipboard());
    _context->IO.KeysDown[static_cast<int>(key)] = true;
  }
  // The copy supplies the terminating zero that ImGui expects and a string_view need not have.
  void Type(std::string_view text) { _context->IO.AddInputCharactersUTF8(std::string(text).c_str()); }
  void SetTyping(bool isTyping) {
    if (std::exchange(_isTyping, isTyping) != isTyping) Device::SetTextInput(isTyping);
  }

  void BuildFont() {
    _density = Screen::PixelsPerUnit();
    // At a density of 2 this is 40 * 2 * 1.5 = 120 pixels, and the global scale of 40 / 120 brings
    // lines back to 40 units.
    const float pixels = std::ceil(ImmediateGui::kFontSize * _density * kOversampling);
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.OversampleH = 1;
    io.Fonts->Clear();
    io.Fonts->Flags |= ImFontAtlasFlags_NoMouseCursors;
    io.Fonts->AddFontFromFileTTF(Font::File().c_str(), pixels, &config);
    io.FontGlobalScale = ImmediateGui::kFontSize / pixels;

    unsigned char* coverage = nullptr;
    IVec2 size;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Bitmap bitmap(size);
    for (Bitmap::Pixel& pixel : bitmap.pixels) pixel = Bitmap::Pixel(*coverage++);
    _font = std::make_unique<Texture>(std::move(bitmap), TextureOptions{.hasMipmaps = false});
    // The pointer comes back as each command's TextureId. The old texture is gone by now, but the
    // frame that is about to begin replaces the draw data that named it.
    io.Fonts->SetTexID(_font.get());
    io.Fonts->ClearTexData();
  }

  void DrawCommand(QuadBatch& batch, const ImDrawList& list, const ImDrawCmd& command) const {
    // Indices are expanded into plain triangles, three vertices each. The buffer is a member to
    // keep its capacity between commands.
    _vertices.clear();
    for (unsigned i = 0; i < command.ElemCount; ++i) {
      const ImDrawVert& vertex = list.VtxBuffer[command.VtxOffset + list.IdxBuffer[command.IdxOffset + i]];
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      _vertices.push_back({FromGui(vertex.pos.x, vertex.pos.y),
                           {vertex.uv.x, 1 - vertex.uv.y},
                           Premultiplied({color.x, color.y, color.z, color.w})});
    }
    const ImVec4& clip = command.ClipRect;
    // ClipRect holds left, top, right, bottom. The flip makes the bottom the smaller y, hence w
    // goes with the minimum: at a height of 1000, 100 to 300 becomes 700 to 900.
    batch.SetClip(Area{FromGui(clip.x, clip.w), FromGui(clip.z, clip.y)});
    batch.AddTriangles(static_cast<const Texture*>(command.TextureId), _vertices);
  }

  ImGuiContext* _context;
  std::unique_ptr<Texture> _font;
  float _density = 0;
  std::optional<int> _finger;
  ImVec2 _mouse = kNoMouse;
  bool _isTyping = false;
  mutable std::vector<Vertex2D> _vertices;
};

}  // namespace

ImmediateGui::ImmediateGui() { Roster<ImmediateGui>::Enrol(*this); }

void ImmediateGui::RunAll() {
  static Ref<GuiSurface> surface;
  const std::vector<ImmediateGui*> running = Roster<ImmediateGui>::Running();
  if (running.empty()) {
    if (surface) surface->GetObject().SetActive(false).Destroy();
    return;
  }
  if (!surface) {
    Object& object = Scene::AddPersistent("Immediate GUI");
    object.Add<Canvas>(Canvas::kTopOrder - 1);
    surface = object.Add<GuiSurface>();
  }
  surface->BeginFrame();
  for (ImmediateGui* gui : running) {
    // Checked again because an earlier OnGui in this loop may have stopped this one.
    if (gui->IsRunning()) Guarded(gui->GetObject().Name(), [gui] { gui->OnGui(); });
    ImGui::ErrorCheckEndFrameRecover(nullptr);  // closes what an exception left open
  }
  surface->EndFrame();
}

}  // namespace engine::ui
