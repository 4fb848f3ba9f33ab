#pragma once

#include <cstdint>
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

// A count kept in the save, such as a wallet, read as a whole number from 0 up whatever was stored
// there: a negative one reads 0; one past the range, or a number kept as text ("500"), reads as
// what it says, clamped into range; only what is no number at all reads 0. `missing` if nothing is
// stored.
int GetCount(std::string_view key, int missing = 0);
// `count + amount`, stopping at 0 and at the largest int instead of wrapping round.
int AddToCount(int count, std::int64_t amount);
void Remove(std::string_view key);

}  // namespace engine::settings
