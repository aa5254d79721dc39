#pragma once
// A film as FFmpeg's own programs see it (ffprobe and ffmpeg from Debian's
// ffmpeg package), for the film tests. Header only.

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "RunCommand.h"

// The first video stream's codec_name, width, height, r_frame_rate and
// nb_read_frames (every frame decoded); `folder` takes the command's outputs.
inline std::map<std::string, std::string> ProbeFilm(const std::string& film,
                                                    const std::filesystem::path& folder) {
  const tRun run = RunCommand(
      "ffprobe -v error -count_frames -select_streams v:0 -show_entries "
      "stream=codec_name,width,height,r_frame_rate,nb_read_frames -of default=nw=1 '" +
          film + "'",
      folder);
  std::map<std::string, std::string> fields;
  std::stringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

// A checksum of every decoded frame, in order.
inline std::vector<std::string> FrameSums(const std::string& film,
                                          const std::filesystem::path& folder) {
  const tRun run = RunCommand("ffmpeg -v error -i '" + film + "' -f framemd5 -", folder);
  std::vector<std::string> sums;
  std::stringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') sums.push_back(line.substr(line.rfind(',') + 1));
  return sums;
}
