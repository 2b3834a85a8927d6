/*
 * Dresses keys in silver through style sheets filled in with gradients. The round look works out
 * its margins from the key's size at the call, so it needs the final geometry first and another
 * call after a resize; the flat look's margins are fixed.
 */
#include "panel/key_look.h"

#include <QAbstractButton>
#include <QString>
#include <algorithm>

namespace mirelkan {

namespace {

// Gradient coordinates are fractions of the painted area, so one string serves caps of any size.
const char* const SilverUp =
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f8f9, stop:0.45 #d5d8dc, "
    "stop:0.55 #c4c8cd, stop:1 #9ea3a9)";
const char* const SilverDown =
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8f949a, stop:0.5 #b4b8bd, stop:1 #cdd0d4)";
const char* const RoundSilverUp =
    "qradialgradient(cx:0.5, cy:0.5, radius:0.6, fx:0.38, fy:0.3, stop:0 #ffffff, "
    "stop:0.5 #d3d6da, stop:0.85 #a9aeb4, stop:1 #878c93)";
const char* const RoundSilverDown =
    "qradialgradient(cx:0.5, cy:0.5, radius:0.6, fx:0.55, fy:0.6, stop:0 #d9dcdf, "
    "stop:0.6 #a7acb2, stop:1 #7c8188)";

}  // namespace

void LookOfRoundKey(QAbstractButton& key) {
    // On a key of 81 by 64 px the cap is 48 px across, with 16 px to its left and 17 to its right:
    // the odd pixel goes right or below, so that margins and cap add up to the key's size.
    const int diameter = std::min(key.width(), key.height()) * 3 / 4;
    const int marginX = (key.width() - diameter) / 2;
    const int marginY = (key.height() - diameter) / 2;
    key.setStyleSheet(QString("QAbstractButton { margin: %1px %2px %3px %4px; padding: 0px;"
                              " border: 1px solid #26282b; border-radius: %5px;"
                              " background: %6; color: black; }"
                              "QAbstractButton:focus { border: 2px solid #e09a3a; }"
                              "QAbstractButton:pressed { background: %7; }")
                          .arg(marginY)
                          .arg(key.width() - diameter - marginX)
                          .arg(key.height() - diameter - marginY)
                          .arg(marginX)
                          .arg(diameter / 2)
                          .arg(RoundSilverUp, RoundSilverDown));
}

void LookOfFlatKey(QAbstractButton& key) {
    // Pressed and checked share the down gradient through %2; the amber edge belongs to the
    // checked state alone.
    key.setStyleSheet(QString("QAbstractButton { margin: 3px; padding: 0px;"
                              " border: 1px solid #26282b; border-radius: 5px;"
                              " background: %1; color: black; }"
                              "QAbstractButton:pressed { background: %2; }"
                              "QAbstractButton:checked { background: %2;"
                              " border-bottom: 4px solid #ff9a1f; }")
                          .arg(SilverUp, SilverDown));
}

}  // namespace mirelkan
