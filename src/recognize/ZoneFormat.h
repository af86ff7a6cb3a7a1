#pragma once

/// The sizes of machine-readable zones: three lines of 30 (cards), two of
/// 36 (cards and the smaller visa) and two of 44 (passports and the larger
/// visa).
enum class ZoneFormat { TD1, TD2, TD3 };
