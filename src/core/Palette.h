#pragma once
// The game's one palette, every colour named by what it is used for, and the interface's common
// sizes (canvas units at the 750 x 1334 reference size). Scene builders take their colours from
// here, never from a hex value of their own.
#include "engine/core/Math.h"

namespace Tavorin {

// A button's face at rest and while pressed.
struct ButtonColors {
    Engine::Color face;
    Engine::Color pressed;
};

namespace Palette {
using Engine::Color;

// Backgrounds.
inline constexpr Color kLabTop = Color::Hex(0xDCEBFF);
inline constexpr Color kLabBottom = Color::Hex(0xF4F8FF);
inline constexpr Color kGardenGround = Color::Hex(0xBFE8A8);
inline constexpr Color kGardenSky = Color::Hex(0x9AD7FF);
inline constexpr Color kGardenGroundNight = Color::Hex(0x3D5A3A);
inline constexpr Color kGardenSkyNight = Color::Hex(0x1E2A4A);
inline constexpr Color kGardenPath = Color::Hex(0xE8D8B0);
inline constexpr Color kGardenLawn = Color::Hex(0xC9EDB4);
inline constexpr Color kGardenFence = Color::Hex(0xD9B38C);
// A dragon's breath.
inline constexpr Color kFire = Color::Hex(0xFF7A1A);
// The garden by night: the light over what stands in it, the lawn, the paths, the lamps' posts,
// their warm glow and the pool of it on the ground, and the fireflies.
inline constexpr Color kNightLight = Color::Hex(0x9AA8D8);
inline constexpr Color kGardenLawnNight = Color::Hex(0x46663F);
inline constexpr Color kGardenPathNight = Color::Hex(0x6E6A55);
inline constexpr Color kLampPost = Color::Hex(0x6D5A4A);
inline constexpr Color kLampGlow = Color(1, 0.85f, 0.45f, 0.8f);
inline constexpr Color kLampPool = Color(1, 0.85f, 0.45f, 0.45f);
inline constexpr Color kFirefly = Color::Hex(0xFFF27A);
// An animal area's marker, hidden while the area is in use.
inline constexpr Color kAreaMarker = Color(1, 1, 1, 0.5f);
inline constexpr Color kMiniGameBackground = Color::Hex(0xFFF1D6);
// Behind a popup, over the screen it covers.
inline constexpr Color kDimmer = Color(0, 0, 0, 0.45f);

// Panels and popups.
inline constexpr Color kPanel = Color::white();
inline constexpr Color kShadow = Color(0, 0, 0, 0x30 / 255.0f);
inline constexpr Color kTitleStrip = Color::Hex(0xFFB84D);
// A list's well inside a panel, and the faces of small round buttons on white.
inline constexpr Color kWell = Color::Hex(0xF1F6FF);
inline constexpr Color kRoundButton = Color::Hex(0xEEF4FC);

// Text.
inline constexpr Color kText = Color::Hex(0x333333);
inline constexpr Color kSubtleText = Color::Hex(0x607D8B);
inline constexpr Color kButtonText = Color::white();
inline constexpr Color kWarning = Color::Hex(0xE53935);

// Buttons.
inline constexpr Color kMainButton = Color::Hex(0xFF9F43);
inline constexpr Color kMainPressed = Color::Hex(0xE8862A);
inline constexpr Color kSecondaryButton = Color::Hex(0x4DA3FF);
inline constexpr Color kSecondaryPressed = Color::Hex(0x3B8BE0);
inline constexpr Color kDisabled = Color::Hex(0xBDBDBD);
inline constexpr ButtonColors kMain{kMainButton, kMainPressed};
inline constexpr ButtonColors kSecondary{kSecondaryButton, kSecondaryPressed};
// Behind the names under the garden's round buttons.
inline constexpr Color kCaptionTag = Color(1, 1, 1, 0.8f);
// The garden's day-night switch: its face by day and by night.
inline constexpr Color kDaySwitch = Color::Hex(0xD7F0FF);
inline constexpr Color kNightSwitch = kGardenSkyNight;
// A button that takes something back (an outfit off).
inline constexpr ButtonColors kQuiet{Color::Hex(0x90A4AE), Color::Hex(0x78909C)};
// An outfit's card once the outfit is owned, and the mark of the one worn.
inline constexpr Color kOwnedNormal = Color::Hex(0xE3F4DA);
inline constexpr Color kOwnedSpecial = Color::Hex(0xFFF1C2);
// The garden's food button.
inline constexpr ButtonColors kFeed{Color::Hex(0x7CC36B), Color::Hex(0x5FA84F)};
// The dot that marks something new.
inline constexpr Color kNotification = kWarning;

// Rarities.
inline constexpr Color kNormal = Color::Hex(0x7CC36B);
inline constexpr Color kRare = Color::Hex(0x4DA3FF);
inline constexpr Color kLegendary = Color::Hex(0xFFB300);

// Traits: the liquid of each bottle.
inline constexpr Color kHappy = Color::Hex(0xFFD23F);
inline constexpr Color kMind = Color::Hex(0x3FA7FF);
inline constexpr Color kStrength = Color::Hex(0xFF6B3F);
inline constexpr Color kLovely = Color::Hex(0xFF7EB9);

// The laboratory's glassware, its full mark and its glows.
inline constexpr Color kGlass = Color::Hex(0x5B7FA6);
inline constexpr Color kFullMark = Color::Hex(0xFF5A5F);
inline constexpr Color kWarmGlow = Color::Hex(0xFFF3C4);
inline constexpr Color kNewGlow = Color::Hex(0xFFD66B);
inline constexpr Color kCellGlow = Color::Hex(0xB9F6CA);

// The mini-game board: its frame, its two tile tones, and the glow behind a won formula.
inline constexpr Color kBoardFrame = Color::Hex(0xE8B777);
inline constexpr Color kBoardTile = Color::Hex(0xFFE2B0);
inline constexpr Color kBoardTileAlt = Color::Hex(0xFFD699);
inline constexpr Color kFormulaGlow = kHappy;
// A button that pays after a video.
inline constexpr ButtonColors kVideo{kNormal, Color::Hex(0x5FA84F)};

// Progress: bars that fill, and the energy clock's track and fill.
inline constexpr Color kProgress = kNormal;
inline constexpr Color kClockTrack = Color::Hex(0xE3ECF7);
inline constexpr Color kClockFill = kSecondaryButton;

// A list row whose goal is reached.
inline constexpr Color kDoneRow = Color::Hex(0xE3F5DA);

// Pictures of things not yet owned.
inline constexpr Color kSilhouette = Color::Hex(0x9E9E9E);
// A picture tinted to its flat shadow: where a slot's animal will stand.
inline constexpr Color kSlotSilhouette = Color(0, 0, 0, 0.22f);
}  // namespace Palette

namespace Layout {
inline constexpr float kMargin = 32;
// The smallest touch target.
inline constexpr float kTouch = 96;
inline constexpr int kBodyText = 32;
inline constexpr int kTitleText = 44;
// The currency bar at the top of the screen, and the band kept free for it.
inline constexpr float kBarHeight = 96;
inline constexpr float kTopBand = 120;
}  // namespace Layout

}  // namespace Tavorin
