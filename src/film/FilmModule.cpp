// The film module, libvelmora3d-film.so: tFilmRecorder behind tFilm (Film.h),
// loaded by the window when it starts its first film.

#include "Film.h"
#include "FilmRecorder.h"

namespace {

class tRecorderFilm final : public tFilm {
 public:
  tRecorderFilm(const std::string& path, const tFilmOptions& options) : recorder_(path, options) {}
  void AddFrame(const QImage& picture, tRowOrder order) override {
    recorder_.AddFrame(picture, order);
  }
  void Finish() override { recorder_.Finish(); }

 private:
  tFilmRecorder recorder_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) tFilm* VelmoraOpenFilm(
    const std::string& path, const tFilmOptions& options, tTextLanguage language) {
  SetTextLanguage(language);
  return new tRecorderFilm(path, options);
}

// The entry has the type the window calls it through.
static_assert(std::is_same_v<decltype(VelmoraOpenFilm), tOpenFilm>);
