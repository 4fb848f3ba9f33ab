#pragma once

namespace platform {

// Compiles and links the pair; throws if the driver cannot.
unsigned MakeProgram(const char* vertexSource, const char* fragmentSource);

}  // namespace platform
