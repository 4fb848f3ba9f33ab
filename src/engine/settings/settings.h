#pragma once

#include <string>
#include <string_view>

// The stored settings. All the writes of a frame are saved together at its end. A key that holds a
// value of another type reads as missing.
namespace engine::settings {

int GetInt(std::string_view key, int missing = 0);
float GetFloat(std::string_view key, float missing = 0);
std::string GetString(std::string_view key, std::string_view missing = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
void Remove(std::string_view key);

}  // namespace engine::settings
