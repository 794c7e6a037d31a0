// The captions a language module supplies for the program's dialogs and its
// menu, by dialog (or menu) number and control number. The window asks for
// each of them by these names.
#pragma once

namespace k36 {

struct CaptionId {
  int dialog;
  int control;
};

inline constexpr int kDlgAbout = 100;
inline constexpr int kDlgMain = 102;
inline constexpr int kDlgTime = 189;
inline constexpr int kDlgDate = 195;
inline constexpr int kDlgTransfer = 201;
inline constexpr int kMenuMain = 202;
inline constexpr int kDlgAllowedChars = 203;
inline constexpr int kDlgPort = 230;
inline constexpr int kDlgNumbering = 233;

// Conventions of the caption tables:
// - control 0 is the dialog's title; the property dialogs (time, date,
//   numbering, allowed characters) take their titles from the string table;
// - the menu's drop-down titles are controls 1, 2, 3 from the left, its
//   entries are keyed by their command numbers;
// - static texts that have no control number of their own are numbered from
//   9901 up within their dialog.
// A caption's "&" marks the mnemonic of a button, menu entry or radio button;
// labels show it as it stands.

inline constexpr CaptionId kCapMainTitle{kDlgMain, 0};
inline constexpr CaptionId kCapMainTextGroup{kDlgMain, 1092};
inline constexpr CaptionId kCapMainTimeGroup{kDlgMain, 1193};
inline constexpr CaptionId kCapMainDateGroup{kDlgMain, 1194};
inline constexpr CaptionId kCapMainNumberingGroup{kDlgMain, 1195};
inline constexpr CaptionId kCapMainPreviewGroup{kDlgMain, 1181};
inline constexpr CaptionId kCapMainRemainingLineA{kDlgMain, 1250};
inline constexpr CaptionId kCapMainRemainingLineB{kDlgMain, 1251};
inline constexpr CaptionId kCapMainExternalTransfer{kDlgMain, 9901};

inline constexpr CaptionId kCapMenuImprints{kMenuMain, 1};
inline constexpr CaptionId kCapMenuSettings{kMenuMain, 2};
inline constexpr CaptionId kCapMenuHelp{kMenuMain, 3};
inline constexpr CaptionId kCapMenuOpen{kMenuMain, 32776};
inline constexpr CaptionId kCapMenuSaveAs{kMenuMain, 32775};
inline constexpr CaptionId kCapMenuTransfer{kMenuMain, 32774};
inline constexpr CaptionId kCapMenuExit{kMenuMain, 32777};
inline constexpr CaptionId kCapMenuPortSettings{kMenuMain, 32791};
inline constexpr CaptionId kCapMenuHelpContents{kMenuMain, 32789};
inline constexpr CaptionId kCapMenuInfo{kMenuMain, 32790};

inline constexpr CaptionId kCapTransferTitle{kDlgTransfer, 0};
inline constexpr CaptionId kCapTransferCancel{kDlgTransfer, 2};
inline constexpr CaptionId kCapTransferHelp{kDlgTransfer, 3};

inline constexpr CaptionId kCapPortTitle{kDlgPort, 0};
inline constexpr CaptionId kCapPortOk{kDlgPort, 1};
inline constexpr CaptionId kCapPortCancel{kDlgPort, 2};
inline constexpr CaptionId kCapPortDefault{kDlgPort, 1254};
inline constexpr CaptionId kCapPortLabel{kDlgPort, 9901};
inline constexpr CaptionId kCapPortSettingsGroup{kDlgPort, 9902};
inline constexpr CaptionId kCapPortBaudRate{kDlgPort, 9903};
inline constexpr CaptionId kCapPortDataBits{kDlgPort, 9904};
inline constexpr CaptionId kCapPortParity{kDlgPort, 9905};
inline constexpr CaptionId kCapPortStopBits{kDlgPort, 9906};
inline constexpr CaptionId kCapPortFlowControl{kDlgPort, 9907};

inline constexpr CaptionId kCapAboutTitle{kDlgAbout, 0};
inline constexpr CaptionId kCapAboutOk{kDlgAbout, 1};
inline constexpr CaptionId kCapAboutFirmware{kDlgAbout, 1258};
inline constexpr CaptionId kCapAboutSpecialProgram{kDlgAbout, 1259};
inline constexpr CaptionId kCapAboutBootware{kDlgAbout, 1260};
inline constexpr CaptionId kCapAboutConnection{kDlgAbout, 1261};
inline constexpr CaptionId kCapAboutPort{kDlgAbout, 1262};
inline constexpr CaptionId kCapAboutFirmwareLabel{kDlgAbout, 1264};
inline constexpr CaptionId kCapAboutSpecialProgramLabel{kDlgAbout, 1265};
inline constexpr CaptionId kCapAboutBootwareLabel{kDlgAbout, 1266};
inline constexpr CaptionId kCapAboutVersion{kDlgAbout, 9901};

inline constexpr CaptionId kCapTimeOk{kDlgTime, 1};
inline constexpr CaptionId kCapTimeCancel{kDlgTime, 2};
inline constexpr CaptionId kCapTimePreset1{kDlgTime, 1123};
inline constexpr CaptionId kCapTimePreset2{kDlgTime, 1124};
inline constexpr CaptionId kCapTimeOwnFormat{kDlgTime, 1125};
inline constexpr CaptionId kCapTimeHelp{kDlgTime, 1259};
inline constexpr CaptionId kCapTimeExample{kDlgTime, 9901};

inline constexpr CaptionId kCapDateOk{kDlgDate, 1};
inline constexpr CaptionId kCapDateCancel{kDlgDate, 2};
inline constexpr CaptionId kCapDatePreset1{kDlgDate, 1123};
inline constexpr CaptionId kCapDatePreset2{kDlgDate, 1124};
inline constexpr CaptionId kCapDatePreset3{kDlgDate, 1138};
inline constexpr CaptionId kCapDatePreset4{kDlgDate, 1139};
inline constexpr CaptionId kCapDatePreset5{kDlgDate, 1140};
inline constexpr CaptionId kCapDatePreset6{kDlgDate, 1141};
inline constexpr CaptionId kCapDatePreset7{kDlgDate, 1142};
inline constexpr CaptionId kCapDatePreset8{kDlgDate, 1143};
inline constexpr CaptionId kCapDateOwnFormat{kDlgDate, 1125};
inline constexpr CaptionId kCapDateHelp{kDlgDate, 1260};
inline constexpr CaptionId kCapDateExample{kDlgDate, 9901};

inline constexpr CaptionId kCapNumberingOk{kDlgNumbering, 1};
inline constexpr CaptionId kCapNumberingCancel{kDlgNumbering, 2};
inline constexpr CaptionId kCapNumberingLength{kDlgNumbering, 9901};

inline constexpr CaptionId kCapAllowedCharsOk{kDlgAllowedChars, 1};
inline constexpr CaptionId kCapAllowedCharsGroup{kDlgAllowedChars, 1173};
inline constexpr CaptionId kCapAllowedCharsLetters{kDlgAllowedChars, 9901};
inline constexpr CaptionId kCapAllowedCharsDigits{kDlgAllowedChars, 9902};
inline constexpr CaptionId kCapAllowedCharsSigns{kDlgAllowedChars, 9903};
inline constexpr CaptionId kCapAllowedCharsAccented{kDlgAllowedChars, 9904};

}  // namespace k36
