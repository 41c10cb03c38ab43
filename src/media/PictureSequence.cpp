/*
 * Serves a numbered picture sequence as frames. show goes through prepare, which takes a picture
 * from kept_, from the finished read-ahead, or reads it on the spot. show then trims kept_ to two
 * numbers each side and starts a worker read of the next number. setBox drops every read and shows
 * the current number again. pathFor falls back to the two-digit name, and frameCount counts on
 * from the sequence's number until the first missing file.
 */
#include "media/PictureSequence.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <cstdlib>
#include <memory>

namespace vortilo {

namespace {
constexpr int kKeptAround = 2;  // pictures kept on each side of the one shown
}  // namespace

PictureSequence::PictureSequence(const SequenceName& name, QSize box) : name_(name), box_(box) {}

PictureSequence::~PictureSequence() = default;

void PictureSequence::setBox(QSize box)
{
    if (box == box_) return;
    box_ = box;
    kept_.clear();
    ahead_ = {};
    aheadNumber_ = -1;
    // number_ is cleared first: when the picture can't be read at the new size, it stays -1.
    if (number_ >= 0) {
        const int n = number_;
        number_ = -1;
        show(n);
    }
}

const PictureRead& PictureSequence::prepare(int number)
{
    if (auto it = kept_.find(number); it != kept_.end()) return it->second;
    PictureRead read;
    // get() waits for the worker to finish and leaves the future invalid, so aheadNumber_ is
    // reset.
    if (number == aheadNumber_ && ahead_.valid()) {
        read = ahead_.get();
        aheadNumber_ = -1;
    } else {
        read = readPicture(pathFor(number), box_);
    }
    // A failed read is kept as well, so asking again returns the same error until the entry is
    // trimmed.
    return kept_[number] = std::move(read);
}

const PictureRead& PictureSequence::show(int number)
{
    const PictureRead& read = prepare(number);
    if (!read.ok()) return read;
    // A copy, since the kept_ entry may be erased later.
    current_ = read;
    number_ = number;
    // For number 10, this keeps 8..12.
    for (auto it = kept_.begin(); it != kept_.end();)
        it = std::abs(it->first - number) > kKeptAround ? kept_.erase(it) : std::next(it);
    if (!kept_.count(number + 1)) readAhead(number + 1);
    return current_;
}

void PictureSequence::readAhead(int number)
{
    if (aheadNumber_ == number) return;
    // A read no longer wanted finishes on its own: its task owns what it uses.
    ahead_ = {};
    aheadNumber_ = -1;
    const QString path = pathFor(number);
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    // The task is shared with the pool's lambda, and path and box are copied, so a later setBox
    // does not alter a read already started.
    auto task = std::make_shared<std::packaged_task<PictureRead()>>(
        [path, box = box_] { return readPicture(path, box); });
    ahead_ = task->get_future();
    aheadNumber_ = number;
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QString PictureSequence::pathFor(int number) const
{
    const QString path = name_.pathOf(number);
    // The sequence-rule name is tried first. If neither file is there, that name is returned.
    if (path.isEmpty() || QFileInfo(path).isFile()) return path;
    const QString twoDigits = name_.twoDigitPathOf(number);
    return !twoDigits.isEmpty() && QFileInfo(twoDigits).isFile() ? twoDigits : path;
}

bool PictureSequence::exists(int number) const
{
    const QString path = pathFor(number);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool PictureSequence::existsAfter(int number) const
{
    if (!name_.numbered) return false;
    const QDir folder(name_.folder.isEmpty() ? QStringLiteral(".") : name_.folder);
    // The two-digit names of a sequence of the old rule start one character earlier.
    const QString stem = name_.zeroInPrefix ? name_.prefix.chopped(1) : name_.prefix;
    const QStringList names =
        folder.entryList({stem + QLatin1Char('*') + name_.extension}, QDir::Files);
    for (const QString& n : names) {
        // The text between stem and extension: "img12.bmp" with stem "img" and ".bmp" gives "12".
        // The digit test rejects a sign, which toInt accepts.
        const QString digits = n.mid(stem.size(), n.size() - stem.size() - name_.extension.size());
        bool isNumber = false;
        const int k = digits.toInt(&isNumber);
        if (isNumber && !digits.isEmpty() && digits[0].isDigit() && k > number) return true;
    }
    return false;
}

int PictureSequence::frameCount() const
{
    // With number 7 and files 8 and 9 present but 10 missing, this gives 10.
    int n = name_.number;
    while (exists(n + 1)) ++n;
    return n + 1;
}

bool PictureSequence::seek(int n) { return show(n).ok(); }

}  // namespace vortilo
