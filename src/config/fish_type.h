#pragma once

#include <string_view>

/// The movement classes of the fish kinds, from the text "fishes": one bracketed list of kinds per class.
namespace reef::FishType {

enum MoveType { kNormal, kNotRotate, kNotTurnNotRotate, kNotTurnAndRotate };

void Init();
/// Replaces the lists with those of the text.
void Parse(std::string_view text);
/// The same as Init.
void Reload();

/// kNormal turns along its path, kNotRotate only faces right or left, and the others keep their rotation.
/// A kind in two lists takes the lower class, and one in none the last.
MoveType GetMoveType(int fishResId);

bool IsNormalFish(int fishResId);
bool IsFishNotRotate(int fishResId);
bool IsFishNotTurnNotRotate(int fishResId);
bool IsFishNotTurnAndRotate(int fishResId);

}  // namespace reef::FishType
