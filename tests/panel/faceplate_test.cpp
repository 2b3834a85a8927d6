#include <QImage>

#include "tests/panel/caption_clearance.h"
#include "tests/panel/panel_fixture.h"

namespace mirelkan::testing {
namespace {

constexpr int Dark = 64;  // brighter than the recess's floor and its edge, darker than any silver

class Faceplate : public PanelTest {
protected:
    void SetUp() override { Open(); }

    QImage PictureAlone() const {
        QWidget& picture = *form->findChild<QWidget*>("Image1");
        QImage image(picture.size(), QImage::Format_ARGB32);
        picture.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return image;
    }

    QRect Place(const char* name) const { return form->findChild<QWidget*>(name)->geometry(); }
};

// Where the keys leave the plate visible, around their caps and between them, the plate shows
// its dark recess and none of its own key art: no silver, no marks.
TEST_F(Faceplate, AroundAndBetweenTheFlatKeysOnlyTheDarkRecessShows) {
    const QImage shown = form->grab().toImage();
    const QImage picture = PictureAlone();
    for (const auto& group : {std::vector<const char*>{"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"},
                              std::vector<const char*>{"SpeedButton2", "SpeedButton1"}}) {
        QRect area;
        std::vector<std::pair<QRect, QImage>> caps;
        for (const char* name : group) {
            area |= Place(name);
            caps.emplace_back(Place(name), KeyAlone(Key(name), 1));
        }
        int bright = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                EXPECT_LT(qGray(picture.pixel(x, y)), Dark) << group[0] << " at " << x << ',' << y;
                bool covered = false;
                for (const auto& [place, cap] : caps)
                    covered |=
                        place.contains(x, y) && qAlpha(cap.pixel(x - place.x(), y - place.y())) > 0;
                if (!covered && qGray(shown.pixel(x, y)) >= Dark) ++bright;
            }
        EXPECT_EQ(bright, 0) << group[0];
    }
}

// The rings are set where the preset keys are: each ring's bright chrome lies evenly about its
// key's centre.
TEST_F(Faceplate, EachKeyRingIsCentredOnItsPresetKey) {
    const QImage picture = PictureAlone();
    for (const char* name : {"BitBtn1", "BitBtn6", "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10",
                             "BitBtn11", "BitBtn12"}) {
        const QRect key = Place(name);
        const int y = key.center().y();
        int left = -1;
        int right = -1;
        for (int x = key.left(); x <= key.right(); ++x)
            if (qGray(picture.pixel(x, y)) > 120) {
                if (left < 0) left = x;
                right = x;
            }
        ASSERT_GE(left, 0) << name << ": no ring";
        EXPECT_NEAR((left + right) / 2.0, key.x() + (key.width() - 1) / 2.0, 1) << name;
        EXPECT_LT(qGray(picture.pixel(key.center())), Dark) << name << ": the socket is dark";
    }
}

}  // namespace
}  // namespace mirelkan::testing
