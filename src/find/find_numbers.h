// The numbered objects of finding and selecting plants: the controls of the select plants view,
// the find-plant window (window 17) and the free-text options window (window 7) with their
// controls. The select plants view's container (260) and the results panel's controls (355, 397
// to 399) are in mainwindow/mainwindow_numbers.h, as the main window lays them out, and the menu
// events in frame/menu_numbers.h.
#pragma once

// ---- Windows ----
constexpr int WindowFreeTextOptions = 7;
// Windows are numbered apart from controls, but the controls of windows 0, 17 and 7 below share
// one run of numbers without overlap, so a new control needs a number that is free in all three
// groups and in mainwindow/mainwindow_numbers.h.
constexpr int WindowFindPlant = 17;

// ---- Window 0: select plants (view 2; numbers 329 and 352 are not used) ----
constexpr int ControlSelectBotanicalNameLabel = 310;
// In this view the fields, boxes and buttons take numbers from 254 to 309, and the labels and
// frames take 310 to 357. The list pairs each label with its field, so the values do not rise from
// line to line.
constexpr int ControlSelectBotanicalName = 261;
constexpr int ControlSelectCommonNameLabel = 311;
constexpr int ControlSelectCommonName = 262;
constexpr int ControlSelectSynonymsLabel = 312;
constexpr int ControlSelectSynonyms = 263;
constexpr int ControlSelectFamilyLabel = 313;
constexpr int ControlSelectFamily = 297;
constexpr int ControlSelectPlantTypeLabel = 314;
constexpr int ControlSelectPlantType = 298;
constexpr int ControlSelectFreeTextLabel = 354;
constexpr int ControlSelectFreeText = 268;
constexpr int ControlSelectCharacteristicsFrame = 356;
constexpr int ControlSelectConditionsFrame = 357;
constexpr int ControlSelectEvergreenLabel = 315;
constexpr int ControlSelectEvergreen = 272;
constexpr int ControlSelectSemiEvergreenLabel = 316;
constexpr int ControlSelectSemiEvergreen = 273;
constexpr int ControlSelectGroundCoverLabel = 317;
constexpr int ControlSelectGroundCover = 274;
constexpr int ControlSelectScentedLabel = 318;
constexpr int ControlSelectScented = 275;
constexpr int ControlSelectEdibleLabel = 322;
constexpr int ControlSelectEdible = 282;
constexpr int ControlSelectMedicinalLabel = 323;
constexpr int ControlSelectMedicinal = 283;
constexpr int ControlSelectPoisonousLabel = 319;
// Poisonous, spiny and invasive each have a Yes and a No control under a single label, unlike the
// characteristics above them, which have one control each.
constexpr int ControlSelectPoisonousYes = 276;
constexpr int ControlSelectPoisonousNo = 277;
constexpr int ControlSelectSpinyLabel = 320;
constexpr int ControlSelectSpinyYes = 278;
constexpr int ControlSelectSpinyNo = 279;
constexpr int ControlSelectInvasiveLabel = 321;
constexpr int ControlSelectInvasiveYes = 280;
constexpr int ControlSelectInvasiveNo = 281;
constexpr int ControlSelectHeightLabel = 325;
constexpr int ControlSelectWidthLabel = 326;
// The Min and Max labels are shared by the height and width fields, which is why four fields have
// only four labels between them: two for the measures and two for the limits.
constexpr int ControlSelectMinLabel = 327;
constexpr int ControlSelectMaxLabel = 328;
constexpr int ControlSelectHeightMin = 264;
constexpr int ControlSelectHeightMax = 265;
constexpr int ControlSelectWidthMin = 266;
constexpr int ControlSelectWidthMax = 267;
constexpr int ControlSelectLeafColourLabel = 333;
constexpr int ControlSelectLeafColour = 299;
// Each of the four colours has three numbers: the label, the field and the pick control. The pick
// numbers run from 256 to 259 in the order leaf, flower, fruit, stem, the same order as the fields
// 299 to 302.
constexpr int ControlSelectLeafColourPick = 256;
constexpr int ControlSelectFlowerColourLabel = 334;
constexpr int ControlSelectFlowerColour = 300;
constexpr int ControlSelectFlowerColourPick = 257;
constexpr int ControlSelectFruitColourLabel = 335;
constexpr int ControlSelectFruitColour = 301;
constexpr int ControlSelectFruitColourPick = 258;
constexpr int ControlSelectStemColourLabel = 336;
constexpr int ControlSelectStemColour = 302;
constexpr int ControlSelectStemColourPick = 259;
constexpr int ControlSelectSeasonLabel = 332;
constexpr int ControlSelectSeason = 303;
constexpr int ControlSelectLeafShapeLabel = 331;
constexpr int ControlSelectLeafShape = 305;
constexpr int ControlSelectGrowthHabitLabel = 330;
constexpr int ControlSelectGrowthHabit = 304;
constexpr int ControlSelectGrowthRateLabel = 324;
constexpr int ControlSelectGrowthRate = 306;
constexpr int ControlSelectPhPreferenceLabel = 347;
constexpr int ControlSelectPhPreference = 307;
constexpr int ControlSelectPhToleranceLabel = 348;
constexpr int ControlSelectPhTolerance = 308;
constexpr int ControlSelectOriginLabel = 353;
constexpr int ControlSelectOrigin = 309;
constexpr int ControlSelectFullSunLabel = 337;
constexpr int ControlSelectFullSun = 284;
constexpr int ControlSelectPartShadeLabel = 338;
constexpr int ControlSelectPartShade = 285;
constexpr int ControlSelectShadeLabel = 339;
constexpr int ControlSelectShade = 286;
constexpr int ControlSelectDrySoilLabel = 340;
constexpr int ControlSelectDrySoil = 287;
constexpr int ControlSelectMoistSoilLabel = 341;
constexpr int ControlSelectMoistSoil = 288;
constexpr int ControlSelectWetSoilLabel = 342;
constexpr int ControlSelectWetSoil = 289;
constexpr int ControlSelectClaySoilLabel = 343;
constexpr int ControlSelectClaySoil = 290;
constexpr int ControlSelectSandySoilLabel = 344;
constexpr int ControlSelectSandySoil = 291;
constexpr int ControlSelectCoastalLabel = 345;
constexpr int ControlSelectCoastal = 292;
constexpr int ControlSelectVeryTolerantLabel = 346;
constexpr int ControlSelectVeryTolerant = 293;
constexpr int ControlSelectMinTempLabel = 349;
constexpr int ControlSelectMinTemp = 270;
// The minimum temperature has a field, a spin control and a unit text beside its label; the zone
// below has just a label and a spin control.
constexpr int ControlSelectMinTempSpin = 269;
constexpr int ControlSelectMinTempUnit = 350;
constexpr int ControlSelectZoneLabel = 351;
constexpr int ControlSelectZoneSpin = 271;
constexpr int ControlSelectIncludeCultivars = 294;
constexpr int ControlSelectIncludeSynonyms = 295;
constexpr int ControlSelectNearColours = 296;
constexpr int ControlSelectSearch = 254;
constexpr int ControlSelectClear = 255;

// ---- Window 17: find plant ----
constexpr int ControlFindRecord = 416;
// Prev and Next start disabled when the window opens and are enabled by a find that leaves a hit
// to step to.
constexpr int ControlFindPrev = 417;
constexpr int ControlFindNext = 418;
constexpr int ControlFindClose = 419;
// This box is disabled while common names alone are searched, because FindConditionTerms adds no
// synonym terms in that case.
constexpr int ControlFindSynonyms = 420;
// The three options 421 to 423 stand in the order of the values FindWhatBotanical to
// FindWhatEither (1 to 3). The window code keeps that order in an array, and the position in it is
// what the settings hold, so a new option must not be put in between.
constexpr int ControlFindBotanical = 421;
constexpr int ControlFindCommon = 422;
constexpr int ControlFindEither = 423;
// The options 424 to 426 follow FindHowStartingWith to FindHowWholeName (1 to 3) in the same way.
constexpr int ControlFindStartingWith = 424;
constexpr int ControlFindAnywhere = 425;
constexpr int ControlFindWholeName = 426;
constexpr int ControlFindText = 427;

// ---- Window 7: free-text search options ----
constexpr int ControlFreeTextText = 439;
// All words and any word are the two ways of joining the terms, by AND or by OR, as
// FreeTextOptions::anyWord tells them apart.
constexpr int ControlFreeTextAllWords = 440;
constexpr int ControlFreeTextAnyWord = 441;
constexpr int ControlFreeTextDescription = 442;
constexpr int ControlFreeTextCultivation = 443;
constexpr int ControlFreeTextPropagation = 444;
constexpr int ControlFreeTextDesignUse = 445;
constexpr int ControlFreeTextOtherNotes = 446;
constexpr int ControlFreeTextHint = 447;
// The number 448 is not given to any control here.
constexpr int ControlFreeTextClear = 449;
constexpr int ControlFreeTextCancel = 450;
constexpr int ControlFreeTextOK = 451;
constexpr int ControlFreeTextFrame = 452;
