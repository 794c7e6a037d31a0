// Numbers of the texts in a language module's string table. The language
// modules supply the texts by these numbers; the core names each one once here.
#pragma once

namespace k36 {

// Numbers 102 to 107 fill the text field of main-window controls as tooltips. Number 104 serves
// both preview lines.
inline constexpr int kStrTooltipExit = 102;
inline constexpr int kStrTooltipTransfer = 103;
inline constexpr int kStrTooltipPreview = 104;
inline constexpr int kStrTooltipTrash = 105;
inline constexpr int kStrTooltipPrevious = 106;
inline constexpr int kStrTooltipNext = 107;
// This is the title of every error box that the file commands show.
inline constexpr int kStrError = 108;
// The file commands fill the one placeholder of this text, and of the invalid-file and read-only
// texts, with the target path.
inline constexpr int kStrCannotCreateFile = 109;
inline constexpr int kStrImprintDamagedReset = 110;
inline constexpr int kStrImprintDamaged = 111;
// This is shown with an empty value for its placeholder.
inline constexpr int kStrSaveError = 112;
// This text takes two placeholders in turn: the file's name, then kProgramTitle.
inline constexpr int kStrCannotReadFile = 113;
inline constexpr int kStrReadOnlyFile = 114;
inline constexpr int kStrTooltipExternal = 115;
inline constexpr int kStrTime = 117;
inline constexpr int kStrDate1 = 118;
inline constexpr int kStrNoTimer = 119;
inline constexpr int kStrAlreadyRunning = 120;
inline constexpr int kStrAllowedChars = 121;
inline constexpr int kStrPropertiesTime = 122;
inline constexpr int kStrPropertiesDate = 123;
inline constexpr int kStrPropertiesNumbering = 124;
inline constexpr int kStrDate2 = 125;
inline constexpr int kStrClearPosition = 128;
inline constexpr int kStrNumbering = 129;
inline constexpr int kStrImprintCaption = 131;
inline constexpr int kStrFormatWrong = 132;
inline constexpr int kStrFormatIncomplete = 133;
// These are the titles of the Save As and Open dialogs.
inline constexpr int kStrSaveAsTitle = 134;
inline constexpr int kStrOpenTitle = 135;
inline constexpr int kStrMonthNames = 136;
inline constexpr int kStrWarning = 137;
inline constexpr int kStrInvalidFile = 139;
inline constexpr int kStrCannotOpenPort = 140;
inline constexpr int kStrPortMissing = 141;
inline constexpr int kStrTransferring = 142;
inline constexpr int kStrNotConnected = 143;
inline constexpr int kStrTemplateLetters = 145;
inline constexpr int kStrTitleTime = 146;
inline constexpr int kStrTitleNumbering = 147;
inline constexpr int kStrTitleDate1 = 149;
inline constexpr int kStrTitleDate2 = 150;
inline constexpr int kStrTitleText = 151;
inline constexpr int kStrTooManyChars = 152;
inline constexpr int kStrTooManyBlocks = 153;
inline constexpr int kStrSerial = 154;
inline constexpr int kStrInactive = 155;
inline constexpr int kStrTooManyDescriptors = 156;
// The numbers need not run in order or without gaps, because each text is looked up by its value.
// This one is also the tooltip of the text source icon.
inline constexpr int kStrText = 148;
// This is filled with the chosen path, then the imprint's display number.
inline constexpr int kStrOpenDamagedImprint = 157;
inline constexpr int kStrDamagedCopyKept = 158;
// This is the file type's name, which the dialog filter puts before "*.pce".
inline constexpr int kStrImprintFileType = 159;
inline constexpr int kStrDeviceImageFileType = 160;
inline constexpr int kStrPortAccessHint = 161;
inline constexpr int kStrNoInstanceGuard = 162;
inline constexpr int kStrSlotName = 170;
inline constexpr int kStrSlotEmpty = 171;
inline constexpr int kStrSlotText = 172;
inline constexpr int kStrPreviewName = 173;
inline constexpr int kStrComposeKeys = 174;

}  // namespace k36
