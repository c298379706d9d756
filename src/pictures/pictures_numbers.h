// Numbered objects of the pictures: the details and resize windows with their controls, the
// controls of the picture maintenance view, and the picture shown or edited there.
// Picture windows, thumbnail cells and their images take numbers the runtime hands out.
#pragma once

// ---- Windows ----
constexpr int WindowPictureDetails = 16;
constexpr int WindowFindPicture = 18;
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

// ---- The picture maintenance view (the page and close icon are the main window's numbers) ----
constexpr int ControlPicMaintInfo = 454;
constexpr int ControlPicMaintScroll = 455;
constexpr int ControlPicMaintFirst = 456;
constexpr int ControlPicMaintPrevious = 457;
constexpr int ControlPicMaintNext = 458;
constexpr int ControlPicMaintLast = 459;
constexpr int ControlPicMaintLibPrimary = 460;
constexpr int ControlPicMaintLibSecondary = 461;
constexpr int ControlPicMaintLibLink = 462;
constexpr int ControlPicMaintName = 463;
constexpr int ControlPicMaintCaption = 464;
constexpr int ControlPicMaintPhoto = 465;
constexpr int ControlPicMaintNotes = 466;
constexpr int ControlPicMaintFilename = 467;
constexpr int ControlPicMaintDimensions = 470;
constexpr int ControlPicMaintBytes = 471;
constexpr int ControlPicMaintWhen = 472;
constexpr int ControlPicMaintRelease = 473;
constexpr int ControlPicMaintPosition = 474;
constexpr int ControlPicMaintImage = 476;

// ---- Images ----
constexpr int ImageEditedPicture = 21;

// ---- Windows of the slide show ----
constexpr int WindowSlideShowControl = 22;
constexpr int WindowSlideShow = 23;

// ---- Timers of the slide show (window 22 plays, window 23 decodes the next slide ahead) ----
constexpr int TimerSlideBackward = 200;
constexpr int TimerSlideForward = 201;
constexpr int TimerSlideDecodeAhead = 202;

// ---- Window 23: the slide show ----
constexpr int ControlSlidePane = 499;
constexpr int ControlSlideImage = 500;
constexpr int ControlSlideName = 518;
constexpr int ControlSlideCaption = 519;

// ---- Window 22: the slide show's control window ----
constexpr int ControlSlideFirst = 501;
constexpr int ControlSlideRunBack = 502;
constexpr int ControlSlidePrevious = 503;
constexpr int ControlSlideNext = 504;
constexpr int ControlSlideRunForward = 505;
constexpr int ControlSlideLast = 506;
constexpr int ControlSlideFind = 508;
constexpr int ControlSlideFindGo = 509;
constexpr int ControlSlideShowPlant = 510;
constexpr int ControlSlideClose = 511;
constexpr int ControlSlideAllPics = 512;
constexpr int ControlSlideInList = 513;
constexpr int ControlSlideLessMore = 514;
constexpr int ControlSlideStop = 515;
constexpr int ControlSlidePosition = 516;
constexpr int ControlSlideFindText = 517;
constexpr int ControlSlideLibrary1 = 520;
constexpr int ControlSlideLibrary2 = 521;
constexpr int ControlSlideLibrary3 = 522;
constexpr int ControlSlideSpeed = 523;

// ---- Images of the slide show ----
constexpr int ImageSlideAll = 23;
constexpr int ImageSlideAllPressed = 24;
constexpr int ImageSlideInList = 25;
constexpr int ImageSlideInListPressed = 26;
constexpr int ImageSlideLess = 27;
constexpr int ImageSlideMore = 28;
constexpr int ImageSlideStopPlay = 29;

// ---- Window 18: find picture ----
constexpr int ControlPicFindText = 428;
constexpr int ControlPicFindName = 429;
constexpr int ControlPicFindCaption = 430;
constexpr int ControlPicFindPhoto = 431;
constexpr int ControlPicFindStartingWith = 432;
constexpr int ControlPicFindAnywhere = 433;
constexpr int ControlPicFindWholeName = 434;
constexpr int ControlPicFindRecord = 435;
constexpr int ControlPicFindPrev = 436;
constexpr int ControlPicFindNext = 437;
constexpr int ControlPicFindClose = 438;
