#pragma once

#include <QPixmap>
#include <QWidget>

#include "front/full_screen_face.h"
#include "panel/panel_face.h"

namespace mirelkan {

// The faceplate behind the full-screen face: the plate's own texture and key rings, taken from
// the faceplate picture drawn at the rings' scale, with recesses cut around the keys where the
// face puts them and the display window's glass. Drawn once for each size and face worn.
class FullScreenPlate final : public QWidget {
    Q_OBJECT

public:
    FullScreenPlate(QWidget& form, QWidget& picture);

    void Wear(const front::FullScreenFace& face);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(PanelFace lit);

    QWidget& picture_;
    front::FullScreenFace face_{};
    QPixmap drawn_;
    PanelFace drawnIn_ = PanelFace::Day;
};

}  // namespace mirelkan
