// The binding layer of the browser edition: the session (WebSession.h) as
// the JavaScript class `Session` of the module, and the page's canvas as
// its WebGL2 view. Bytes cross as Uint8Array, texts as UTF-8 strings, hashes
// as 16 hex digits (JavaScript numbers hold no 64 bits).

#include <emscripten/bind.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CanvasTextPainter.h"
#include "EnglishTexts.h"
#include "KeyRules.h"
#include "Overlay.h"
#include "WebGLDevice.h"
#include "WebSession.h"

using emscripten::val;

namespace {

// Copies the elements into module memory, so the vector stays valid whatever the page does with
// its array afterwards.
std::vector<uint8_t> BytesOf(const val& array) {
  return emscripten::convertJSArrayToNumberVector<uint8_t>(array);
}

val Uint8ArrayOf(const std::vector<uint8_t>& bytes) {
  // A copy: the view into the module's memory goes stale when it grows.
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

// Joins one session to the page's canvas. Most methods only pass the call on to session_ and
// convert types; the GL context, the device and the text painter are handled here. Project and
// simulation calls work without a canvas, while Draw does nothing until AttachCanvas has
// succeeded.
class tSessionBinding {
 public:
  // ---- The project ----
  void New() { session_.New(); }
  // On false the project's reason is in LastError; the exception itself does not reach the script.
  bool OpenExample(const std::string& name) { return session_.OpenExample(name); }
  bool Open(const val& bytes, const std::string& name) {
    return session_.Open(BytesOf(bytes), name);
  }
  // More than a read: the session also marks the project as saved under `name`, so call it only
  // when the page really hands out the file.
  val Save(const std::string& name) {
    const std::vector<uint8_t> bytes = session_.Save(name);
    return val::global("Uint8Array").new_(Uint8ArrayOf(bytes));
  }
  // Meaningful right after OpenExample or Open returned false. A later success does not clear the
  // text, so test the returned bool and not this string.
  std::string LastError() const { return session_.LastError(); }
  std::string Caption() const { return session_.Caption(); }
  std::string File() const { return session_.File(); }
  bool Modified() const { return session_.Modified(); }
  bool CanUndo() const { return session_.CanUndo(); }
  bool CanRedo() const { return session_.CanRedo(); }
  // The page supplies the seed, so the same seed in the same project state repeats the placement.
  // An empty string means that no object was added.
  std::string AddObject(const std::string& category, uint32_t seed) {
    return session_.AddObject(category, seed);
  }
  void SetGridSize(int32_t n) { session_.SetGridSize(n); }
  int32_t GridSize() const { return session_.GridSize(); }
  void Undo() { session_.Undo(); }
  void Redo() { session_.Redo(); }
  // Reading clears the bits. Poll it from one place in the page, since a second reader would miss
  // what the first one took.
  uint32_t TakeChanges() { return session_.TakeChanges(); }
  // [{name, caption, further}, ...]
  val Examples() const {
    // Built from a plain array and plain objects, so the script can keep the list without holding
    // on to anything in the module. The captions are in the language in force at the call: fetch
    // the list again after SetLanguage.
    val list = val::array();
    for (const tExampleEntry& entry : session_.Examples()) {
      val item = val::object();
      item.set("name", entry.ResourceName);
      item.set("caption", entry.Caption);
      item.set("further", entry.Further);
      list.call<void>("push", item);
    }
    return list;
  }

  // ---- The simulation ----
  void Step(uint32_t count) { session_.Step(count); }
  void Reset() { session_.Reset(); }
  bool Playing() const { return session_.Playing(); }
  // Sets the tank's Paused flag and starts no timer; the steps still come from the page's calls of
  // Step.
  void SetPlaying(bool playing) { session_.SetPlaying(playing); }
  std::string HeightHash() const {
    // 16 digits and the terminating zero. The padding keeps the length fixed: a hash of 255
    // becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, session_.HeightHash());
    return text;
  }
  bool SetPhysicsMode(const std::string& key) { return session_.SetPhysicsMode(key); }
  std::string PhysicsMode() const { return session_.PhysicsMode(); }
  // A double because the script's numbers are doubles: the count is exact up to 2^53, far beyond
  // any practical run.
  double StepsTaken() const { return static_cast<double>(session_.StepsTaken()); }

  // ---- The language ----
  bool SetLanguage(const std::string& code) { return session_.SetLanguage(code); }
  std::string Language() const { return session_.Language(); }

  // ---- The view ----
  // Makes a WebGL2 context on the canvas of CSS selector `canvas` ("#view")
  // and draws there; an empty string on success, else why not.
  std::string AttachCanvas(const std::string& canvas) {
    // The init call fills in every attribute with its default, so it has to come before the
    // assignments below, which would otherwise be overwritten.
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;  // an opaque picture, as the desktop's view
    attributes.depth = true;
    attributes.antialias = false;
    attributes.preserveDrawingBuffer = true;  // screenshots and tests read the last frame
    context_ = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    // Emscripten gives a handle above 0 on success, and 0 or a negative error code on failure. The
    // short text names the feature the browser did not provide.
    if (context_ <= 0) return "WebGL2";
    // GL calls go to the current context, so this must precede the device's Initialize.
    emscripten_webgl_make_context_current(context_);
    device_ = std::make_unique<tWebGLDevice>();
    if (!device_->Initialize()) return device_->ErrorText();
    session_.AttachDevice(*device_, &text_);
    return "";
  }
  void Draw(int32_t width, int32_t height, bool dark) {
    // Both tests are needed: device_ is null before a context exists, and a device whose
    // Initialize failed stays in device_ without having been attached to the session.
    if (!device_ || !device_->IsInitialized()) return;
    // Another context may have become current since the last frame, for example that of a second
    // session on the page.
    emscripten_webgl_make_context_current(context_);
    device_->SetViewport(width, height);
    // Must come before the session draws, because Paint uses the size in force when it is called.
    // The text thus follows the picture's height.
    text_.SetTextPixels(OverlayTextPixels(height));
    session_.Draw(width, height, dark);
  }
  // Without a device the answer is 0, which is also GL_NO_ERROR: a 0 alone does not prove that
  // anything was drawn.
  uint32_t LastGLError() const { return device_ ? device_->LastGLError() : 0; }
  // Moves the animations on but draws nothing; the page calls Draw to show the result, and repeats
  // both while Animating is true.
  void Animate() { session_.Animate(); }
  bool Animating() const { return session_.Animating(); }
  bool Mode2D() const { return session_.Mode2D(); }
  void SetMode2D(bool flat) { session_.SetMode2D(flat); }
  bool WaterGrid() const { return session_.WaterGrid(); }
  void SetWaterGrid(bool on) { session_.SetWaterGrid(on); }
  // A drag is one StartOrbit, then Orbit with the pointer's current position for each move, then
  // StopOrbit. The positions are absolute, not distances since the last call.
  void StartOrbit(int32_t x, int32_t y) { session_.StartOrbit(x, y); }
  void Orbit(int32_t x, int32_t y) { session_.Orbit(x, y); }
  void StopOrbit() { session_.StopOrbit(); }
  void Zoom(int32_t steps) { session_.Zoom(steps); }
  void ResetView() { session_.ResetView(); }

 private:
  tWebSession session_;
  // 0 before the first AttachCanvas; after a failed one it may hold a negative error code, so test
  // for > 0.
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<tWebGLDevice> device_;
  // Held by value: the session is given its address, which stays the same while this object lives.
  tCanvasTextPainter text_;
};

// The play command the key `key` (portable text: "Space", "Right", "2",
// KeyRules.h) runs, by its name in the page ("StartPause", ...); "" for none.
std::string KeyCommand(const std::string& key) {
  // Needs an entry for every command that PlayCommandKeys lists with a key, since Names.at throws
  // std::out_of_range for a missing one. Extend it together with the key rules.
  static const std::map<tPlayCommand, const char*> Names = {
      {tPlayCommand::StartPause, "StartPause"},
      {tPlayCommand::NextStep, "NextStep"},
      {tPlayCommand::Reset, "Reset"},
      {tPlayCommand::ZoomIn, "ZoomIn"},
      {tPlayCommand::ZoomOut, "ZoomOut"},
      {tPlayCommand::View2D, "View2D"},
      {tPlayCommand::View3D, "View3D"},
      {tPlayCommand::Presentation, "Presentation"},
      {tPlayCommand::EndPresentation, "EndPresentation"},
      {tPlayCommand::MainMenu, "MainMenu"},
      {tPlayCommand::ResetView, "ResetView"}};
  // The comparison is exact, so "space" does not find "Space". If two commands listed the same
  // key, the earlier one would win.
  for (const tPlayCommandKeys& command : PlayCommandKeys())
    for (const std::string& portable : command.Keys)
      if (portable == key) return Names.at(command.Command);
  return "";
}

// The English text of (context, German) from the translation file, or "".
std::string English(const std::string& context, const std::string& german) {
  return EnglishText(context.c_str(), german.c_str());
}

}  // namespace

// The quoted names are the interface the page's script uses: renaming one breaks the script
// although the C++ still compiles. A new method of the binding class stays invisible to the page
// until it is registered here.
EMSCRIPTEN_BINDINGS(velmora3d) {
  // These two are free functions, so the page can call them before it has created a Session.
  emscripten::function("englishText", &English);
  emscripten::function("keyCommand", &KeyCommand);
  emscripten::class_<tSessionBinding>("Session")
      .constructor<>()
      .function("newProject", &tSessionBinding::New)
      .function("openExample", &tSessionBinding::OpenExample)
      .function("open", &tSessionBinding::Open)
      .function("save", &tSessionBinding::Save)
      .function("lastError", &tSessionBinding::LastError)
      .function("caption", &tSessionBinding::Caption)
      .function("file", &tSessionBinding::File)
      .function("modified", &tSessionBinding::Modified)
      .function("canUndo", &tSessionBinding::CanUndo)
      .function("canRedo", &tSessionBinding::CanRedo)
      .function("addObject", &tSessionBinding::AddObject)
      .function("setGridSize", &tSessionBinding::SetGridSize)
      .function("gridSize", &tSessionBinding::GridSize)
      .function("undo", &tSessionBinding::Undo)
      .function("redo", &tSessionBinding::Redo)
      .function("takeChanges", &tSessionBinding::TakeChanges)
      .function("examples", &tSessionBinding::Examples)
      .function("step", &tSessionBinding::Step)
      .function("reset", &tSessionBinding::Reset)
      .function("playing", &tSessionBinding::Playing)
      .function("setPlaying", &tSessionBinding::SetPlaying)
      .function("heightHash", &tSessionBinding::HeightHash)
      .function("setPhysicsMode", &tSessionBinding::SetPhysicsMode)
      .function("physicsMode", &tSessionBinding::PhysicsMode)
      .function("stepsTaken", &tSessionBinding::StepsTaken)
      .function("setLanguage", &tSessionBinding::SetLanguage)
      .function("language", &tSessionBinding::Language)
      .function("attachCanvas", &tSessionBinding::AttachCanvas)
      .function("draw", &tSessionBinding::Draw)
      .function("lastGLError", &tSessionBinding::LastGLError)
      .function("animate", &tSessionBinding::Animate)
      .function("animating", &tSessionBinding::Animating)
      .function("mode2D", &tSessionBinding::Mode2D)
      .function("setMode2D", &tSessionBinding::SetMode2D)
      .function("waterGrid", &tSessionBinding::WaterGrid)
      .function("setWaterGrid", &tSessionBinding::SetWaterGrid)
      .function("startOrbit", &tSessionBinding::StartOrbit)
      .function("orbit", &tSessionBinding::Orbit)
      .function("stopOrbit", &tSessionBinding::StopOrbit)
      .function("zoom", &tSessionBinding::Zoom)
      .function("resetView", &tSessionBinding::ResetView);
}
