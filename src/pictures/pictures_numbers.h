// Numbered objects of the pictures: the details and resize windows with their controls, the
// controls of the picture maintenance view, and the picture shown or edited there.
// Picture windows, thumbnail cells and their images take numbers the runtime hands out.
#pragma once

// ---- Windows ----
constexpr int WindowPictureDetails = 16;
constexpr int WindowResizePicture = 19;

// ---- Window 16: picture details ----
constexpr int ControlPicDetailsRecord = 491;
constexpr int ControlPicDetailsFile = 492;
constexpr int ControlPicDetailsClose = 493;

// ---- Window 19: resize picture ----
constexpr int ControlResizeOK = 494;
constexpr int ControlResizeCancel = 495;
constexpr int ControlResizeQuality = 496;
constexpr int ControlResizeHeight = 497;
constexpr int ControlResizeWidth = 498;

// ---- The picture maintenance view (the page, name, file-name field and close icon are the main
// window's numbers) ----
constexpr int ControlPicMaintInfo = 454;
constexpr int ControlPicMaintScroll = 455;
constexpr int ControlPicMaintFirst = 456;
constexpr int ControlPicMaintPrevious = 457;
constexpr int ControlPicMaintNext = 458;
constexpr int ControlPicMaintLast = 459;
constexpr int ControlPicMaintLibPrimary = 460;
constexpr int ControlPicMaintLibSecondary = 461;
constexpr int ControlPicMaintLibLink = 462;
constexpr int ControlPicMaintCaption = 464;
constexpr int ControlPicMaintPhoto = 465;
constexpr int ControlPicMaintNotes = 466;
constexpr int ControlPicMaintDimensions = 470;
constexpr int ControlPicMaintBytes = 471;
constexpr int ControlPicMaintWhen = 472;
constexpr int ControlPicMaintRelease = 473;
constexpr int ControlPicMaintPosition = 474;
constexpr int ControlPicMaintImage = 476;

// ---- Images ----
constexpr int ImageEditedPicture = 21;
