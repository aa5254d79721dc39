// velmora3d-cli-render: velmora3d-cli with the commands that draw with OpenGL
// (render) and record films (record). velmora3d-cli hands those calls on
// unchanged; the other commands run here as there.

#include <memory>

#include "CliSimulate.h"
#include "CliTool.h"
#include "FilmRecorder.h"
#include "HeadlessRender.h"
#include "Language.h"
#include "UTarvoDiskProcedures.h"

namespace {

// The picture options that render and record share.
tRenderOptions RenderOptionsOf(const tArguments& args) {
  if (args.Has("--2d") && args.Has("--3d"))
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "Entweder --2d oder --3d angeben.")));
  const auto [width, height] = SizeOption(args, "--size", {1280, 800});
  tRenderOptions options;
  options.Width = width;
  options.Height = height;
  options.Dark = args.Has("--dark");
  options.Mode = args.Has("--2d")   ? tRenderMode::TwoD
                 : args.Has("--3d") ? tRenderMode::ThreeD
                                    : tRenderMode::AsStored;
  return options;
}

// Simulates, lets the camera arrive, renders one frame with OpenGL and writes it.
int Render(const tArguments& args, int argc, char** argv) {
  const auto png = args.options.find("--png");
  if (png == args.options.end())
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "render braucht --png DATEI.")));
  const tRenderOptions options = RenderOptionsOf(args);
  const tSimulation run = LoadAndRun(args);
  WriteOutputs(run, args);
  WriteFileAtomically(png->second, RenderPng(*run.Data, options, argc, argv));
  return 0;
}

// Simulates like render and adds the view to a film after every K-th step.
// The film is opened first, so a folder that cannot be written fails before
// any work; it is complete under its name only when everything succeeded.
int Record(const tArguments& args, int argc, char** argv) {
  const auto out = args.options.find("--out");
  if (out == args.options.end())
    throw tUsageError(ToolText(VELMORA_TEXT("CliTool", "record braucht --out DATEI.")));
  const tRenderOptions options = RenderOptionsOf(args);
  const uint64_t every = NumberOption(args, "--every", 1, 100000000);
  const auto fps = static_cast<int32_t>(NumberOption(args, "--fps", 25, 100));
  if (every < 1) throw tValueError(AtLeastOneMessage("--every"));
  if (fps < 1) throw tValueError(AtLeastOneMessage("--fps"));
  if (NumberOption(args, "--steps", 0, 100000000) < every) {
    throw tValueError(ToolText(VELMORA_TEXT("CliTool",
                                            "Der Film bekäme kein Bild: --steps muss mindestens "
                                            "so groß sein wie --every (%1)."),
                               {tText::Verbatim(std::to_string(every))}));
  }
  tFilmRecorder film(out->second, {options.Width, options.Height, fps});
  std::unique_ptr<tHeadlessView> view;
  tStepHooks hooks;
  hooks.Loaded = [&](tProgramData& data) {
    view = std::make_unique<tHeadlessView>(data, options, argc, argv);
  };
  hooks.AfterStep = [&](tProgramData&, uint64_t step) {
    if (step % every != 0) return;
    try {
      film.AddFrame(view->Frame());
    } catch (...) {
      view.reset();  // while the project it draws still exists
      throw;
    }
  };
  const tSimulation run = LoadAndRun(args, hooks);
  view.reset();
  WriteOutputs(run, args);
  film.Finish();
  return 0;
}

// The command with OpenGL's and the film's failures reported as the tool
// reports a bad value: their message, exit status 1.
tDrawingCommand ReportingDrawFailures(tDrawingCommand command) {
  return [command](const tArguments& args, int argc, char** argv) {
    try {
      return command(args, argc, argv);
    } catch (const tRenderError& error) {
      throw tValueError(error.what());
    } catch (const tFilmError& error) {
      throw tValueError(error.what());
    }
  };
}

}  // namespace

int main(int argc, char** argv) {
  // The toolkit's translator too: the film module and OpenGL speak the run's language.
  const auto useLanguage = [](bool english) {
    UseLanguage(english ? tLanguage::English : tLanguage::German);
  };
  return RunTool(argc, argv,
                 {ReportingDrawFailures(Render), ReportingDrawFailures(Record), useLanguage});
}
