// The numbered objects of the HTML report: the report window and its controls, in the order the
// window shows them.
#pragma once

// ---- Windows ----
constexpr int WindowReport = 29;

// ---- Window 29: the report window ----
constexpr int ControlReportBanner = 705;
constexpr int ControlReportOutputFrame = 706;
constexpr int ControlReportList = 704;
constexpr int ControlReportFile = 721;
constexpr int ControlReportBrowse = 675;
constexpr int ControlReportHtml4 = 708;
constexpr int ControlReportHtml5 = 709;
constexpr int ControlReportOpenBrowser = 683;
constexpr int ControlReportPageBreak = 682;
constexpr int ControlReportIncludePics = 681;
constexpr int ControlReportPicPositionText = 714;
constexpr int ControlReportPicBefore = 710;
constexpr int ControlReportPicAfter = 711;
constexpr int ControlReportPicSizeText = 715;
constexpr int ControlReportPicSize = 712;
constexpr int ControlReportRun = 680;
constexpr int ControlReportResult = 713;
constexpr int ControlReportFieldFrame = 707;
// The twenty field boxes, common name first, other notes last.
constexpr int ControlReportFieldFirst = 684;  // 684 to 703
constexpr int ControlReportFieldLast = 703;
constexpr int ControlReportSelectAll = 678;
constexpr int ControlReportClearAll = 679;
constexpr int ControlReportHelp = 677;
constexpr int ControlReportClose = 676;

// ---- Windows of the printed pages ----
constexpr int WindowPrintPreview = 20;
constexpr int WindowPrintSelection = 21;

// ---- Window 20: the print preview ----
constexpr int ControlPreviewClose = 735;
constexpr int ControlPreviewNextPage = 736;
constexpr int ControlPreviewPreviousPage = 737;
constexpr int ControlPreviewPrint = 738;
constexpr int ControlPreviewZoomIn = 739;
constexpr int ControlPreviewZoomOut = 740;
constexpr int ControlPreviewButtonBar = 741;
constexpr int ControlPreviewPage = 742;
constexpr int ControlPreviewShadowRight = 743;
constexpr int ControlPreviewShadowBottom = 744;
constexpr int ControlPreviewScrollArea = 745;

// ---- Window 21: the print selection ----
constexpr int ControlPrintSelCancel = 746;
constexpr int ControlPrintSelContinue = 747;
constexpr int ControlPrintSelDataSheet = 748;
constexpr int ControlPrintSelResults = 749;
constexpr int ControlPrintSelListSimple = 750;
constexpr int ControlPrintSelListDetail = 751;
constexpr int ControlPrintSelPicture = 752;

// ---- Images of the print preview ----
constexpr int ImagePreviewPage = 82;
constexpr int ImagePreviewShadowRight = 83;
constexpr int ImagePreviewShadowBottom = 84;
