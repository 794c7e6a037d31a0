// Numbers of the pictures and help pages a language module supplies, besides
// its texts and captions. The kind icons and their highlighted variants are
// the element kinds' own numbers (model/element_kind.h).
#pragma once

namespace k36 {

inline constexpr int kIconApplication = 1;
inline constexpr int kIconExit = 158;
inline constexpr int kIconTrashClosed = 160;
inline constexpr int kIconTrashOpen = 161;
inline constexpr int kIconNextEnabled = 166;
inline constexpr int kIconPreviousEnabled = 167;
inline constexpr int kIconPreviousDisabled = 208;
inline constexpr int kIconNextDisabled = 210;
inline constexpr int kIconTransfer = 264;
inline constexpr int kIconExternalTransfer = 267;
inline constexpr int kIconError = 276;

inline constexpr int kCursorNone = 0;  // the window's own cursor: no drag active
inline constexpr int kCursorDragStarted = 136;
inline constexpr int kCursorDoesNotFit = 137;
inline constexpr int kCursorFits = 138;

inline constexpr int kBitmapSplash = 194;

// Help pages by context; the start page is context 0.
inline constexpr int kHelpStart = 0;
inline constexpr int kHelpMainWindow = 10100;
inline constexpr int kHelpAllowedChars = 10301;
inline constexpr int kHelpTime = 10302;
inline constexpr int kHelpDate = 10303;
inline constexpr int kHelpNumbering = 10304;
inline constexpr int kHelpAbout = 10305;
inline constexpr int kHelpTransfer = 10500;
inline constexpr int kHelpPortSettings = 10501;

}  // namespace k36
