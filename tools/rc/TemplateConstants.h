// TemplateConstants: the style bits, flags and type numbers the compiler writes into resources itself, by the
// platform's documented values. A script's own names come from the headers it includes.
#pragma once

#include <cstdint>

namespace thinwin::rc {

// Resource types.
constexpr std::uint16_t kTypeCursor = 1;
constexpr std::uint16_t kTypeBitmap = 2;
constexpr std::uint16_t kTypeIcon = 3;
constexpr std::uint16_t kTypeMenu = 4;
constexpr std::uint16_t kTypeDialog = 5;
constexpr std::uint16_t kTypeString = 6;
constexpr std::uint16_t kTypeAccelerator = 9;
constexpr std::uint16_t kTypeRcdata = 10;
constexpr std::uint16_t kTypeGroupCursor = 12;
constexpr std::uint16_t kTypeGroupIcon = 14;
constexpr std::uint16_t kTypeVersion = 16;

// Window and dialog styles.
constexpr std::uint32_t kWindowPopup = 0x80000000;
constexpr std::uint32_t kWindowChild = 0x40000000;
constexpr std::uint32_t kWindowVisible = 0x10000000;
constexpr std::uint32_t kWindowCaption = 0x00C00000;
constexpr std::uint32_t kWindowBorder = 0x00800000;
constexpr std::uint32_t kWindowSysMenu = 0x00080000;
constexpr std::uint32_t kWindowGroup = 0x00020000;
constexpr std::uint32_t kWindowTabStop = 0x00010000;
constexpr std::uint32_t kDialogSetFont = 0x00000040;

// Control styles the control statements default to.
constexpr std::uint32_t kStaticLeft = 0x0000;
constexpr std::uint32_t kStaticCenter = 0x0001;
constexpr std::uint32_t kStaticRight = 0x0002;
constexpr std::uint32_t kStaticIcon = 0x0003;
constexpr std::uint32_t kButtonPush = 0x0000;
constexpr std::uint32_t kButtonDefaultPush = 0x0001;
constexpr std::uint32_t kButtonCheckBox = 0x0002;
constexpr std::uint32_t kButtonAutoCheckBox = 0x0003;
constexpr std::uint32_t kButtonRadio = 0x0004;
constexpr std::uint32_t kButton3State = 0x0005;
constexpr std::uint32_t kButtonAuto3State = 0x0006;
constexpr std::uint32_t kButtonGroupBox = 0x0007;
constexpr std::uint32_t kButtonAutoRadio = 0x0009;
constexpr std::uint32_t kEditLeft = 0x0000;
constexpr std::uint32_t kListBoxNotify = 0x0001;
constexpr std::uint32_t kComboBoxSimple = 0x0001;
constexpr std::uint32_t kScrollBarHorizontal = 0x0000;

// The atoms of the predefined control classes in a dialog item.
constexpr std::uint16_t kAtomButton = 0x0080;
constexpr std::uint16_t kAtomEdit = 0x0081;
constexpr std::uint16_t kAtomStatic = 0x0082;
constexpr std::uint16_t kAtomListBox = 0x0083;
constexpr std::uint16_t kAtomScrollBar = 0x0084;
constexpr std::uint16_t kAtomComboBox = 0x0085;

// Menu template flags.
constexpr std::uint16_t kMenuGrayed = 0x0001;
constexpr std::uint16_t kMenuInactive = 0x0002;
constexpr std::uint16_t kMenuChecked = 0x0008;
constexpr std::uint16_t kMenuPopup = 0x0010;
constexpr std::uint16_t kMenuBarBreak = 0x0020;
constexpr std::uint16_t kMenuBreak = 0x0040;
constexpr std::uint16_t kMenuEnd = 0x0080;
constexpr std::uint16_t kMenuHelp = 0x4000;
constexpr std::uint32_t kMenuTypeSeparator = 0x0800;
constexpr std::uint16_t kMenuExPopup = 0x0001;

// Accelerator flags.
constexpr std::uint16_t kAcceleratorVirtualKey = 0x01;
constexpr std::uint16_t kAcceleratorNoInvert = 0x02;
constexpr std::uint16_t kAcceleratorShift = 0x04;
constexpr std::uint16_t kAcceleratorControl = 0x08;
constexpr std::uint16_t kAcceleratorAlt = 0x10;
constexpr std::uint16_t kAcceleratorLast = 0x80;

// VS_FIXEDFILEINFO.
constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedFileInfoVersion = 0x00010000;

} // namespace thinwin::rc
