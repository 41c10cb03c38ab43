#pragma once

#include "acquisition/SequenceName.h"
#include "media/FrameSource.h"
#include "media/PictureReader.h"
#include <future>
#include <map>

namespace vortilo {

// A numbered sequence of pictures as a FrameSource: frame n is picture
// number n of the sequence (img07.bmp is frame 7). Pictures are decoded at
// the size they are shown; while the user points on one, the next is decoded
// ahead on a worker thread, so that "&Suivant" finds it ready. The pictures
// around the one shown are kept for going back and forth.
class PictureSequence final : public FrameSource {
public:
    explicit PictureSequence(const SequenceName& name, QSize box = {});
    ~PictureSequence() override;

    const SequenceName& name() const { return name_; }
    // The file of picture `number`: its name by the sequence's rule, or the
    // two-digit name when only that one is there (img10.bmp after img09.bmp).
    QString pathFor(int number) const;
    // The room the pictures are shown in: pictures already read are read
    // again for a new size.
    void setBox(QSize box);
    QSize box() const { return box_; }

    // Picture `number` read (or taken from the read-ahead, or from the
    // pictures kept), without showing it: whether it can be shown.
    const PictureRead& prepare(int number);
    // Shows picture `number` when it can be read, and starts reading the
    // next one ahead; a picture that cannot be read leaves the one shown.
    const PictureRead& show(int number);
    const PictureRead& shown() const { return current_; }
    // Whether picture number n is there, and whether any picture numbered
    // above n is (then a missing n is a gap in the sequence, not its end).
    bool exists(int number) const;
    bool existsAfter(int number) const;

    // FrameSource
    int frameCount() const override;
    double frameRate() const override { return 25; }
    bool seek(int n) override;
    int currentFrame() const override { return number_; }
    QImage currentPicture() const override { return current_.shown; }

private:
    void readAhead(int number);

    SequenceName name_;
    QSize box_;
    int number_ = -1;
    PictureRead current_;
    std::map<int, PictureRead> kept_;  // pictures read, by number
    int aheadNumber_ = -1;
    std::future<PictureRead> ahead_;
};

}  // namespace vortilo
