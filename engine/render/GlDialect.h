#pragma once
// Which GL the context speaks; the shaders are written once and given its version line.
namespace nf {

enum class GlDialect { Desktop33, Es30 };

}  // namespace nf
