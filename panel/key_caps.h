#pragma once

#include <QPushButton>
#include <QToolButton>

#include "front/plate_controls.h"

namespace mirelkan {

// The panel's keys paint their own silver caps, so that no style sheet has to be parsed and no
// key polished by it before the first frame. The caption is drawn in the key's font, in its ink
// from the table on the face the window wears (black by day).

// The faceplate's ring around a preset key runs at this share of half the key's shorter side.
inline constexpr qreal KeyRingShare = 0.88;

// A preset key: a round cap centred in the key's area, so that it sits in the faceplate's key
// ring. While lit, the key ring around it glows amber. Once the keyboard has moved the focus, the
// focused key wears a thin blue square around its cap.
class RoundKey final : public QPushButton {
public:
    RoundKey(const QString& caption, front::TextInk ink, QWidget* parent);

    void SetLit(bool lit);
    bool Lit() const { return lit_; }
    // Full screen, a band along the key's foot, under its cap, where the station's name stands
    // in a face of this size; windowed there is none.
    void SetNameBand(int height, int pixelSize);
    int NameBand() const { return nameBand_; }
    // The name of the station the key holds, shown in its band.
    void SetName(const QString& name);
    const QString& Name() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    front::TextInk ink_;
    bool lit_ = false;
    int nameBand_ = 0;
    int namePixelSize_ = 0;
    QString name_;
};

// A step key: a rectangular cap filling the key's area.
class FlatKey final : public QPushButton {
public:
    FlatKey(const QString& caption, front::TextInk ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    front::TextInk ink_;
};

// MUTE and MEMORY: a rectangular cap with an amber bar along its lower edge while latched down.
class LatchingKey final : public QToolButton {
public:
    LatchingKey(const QString& caption, front::TextInk ink, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    front::TextInk ink_;
};

}  // namespace mirelkan
