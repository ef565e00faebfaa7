#pragma once
// The playing time of a clip file, read from its header without decoding: the null device needs
// it to end sounds on time, and has no decoder.
#include <filesystem>
#include <string>
#include <variant>

namespace nf {

// Seconds, or the reason the file is not a clip we can time. Handles RIFF WAVE (any encoding
// with a block size) and Ogg Vorbis.
std::variant<double, std::string> ClipDuration(const std::filesystem::path& file);

}  // namespace nf
