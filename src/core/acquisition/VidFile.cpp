#include "acquisition/VidFile.h"

#include "scene/SceneFileInput.h"
#include "scene/SceneNumberText.h"
#include "shell/AppError.h"
#include "shell/Session.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vortilo {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F, where French needs at
// least the oe ligatures and the typographic quotes. The five unassigned
// bytes stand for the control characters of the same number.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    const auto it = std::find(kHigh.begin(), kHigh.end(), c);
    return it == kHigh.end() ? '?' : char(0x80 + (it - kHigh.begin()));
}

// ---- Writing ----

class VidWriter {
public:
    void number(double v)
    {
        comma();
        char text[kMaxSceneRealChars];
        out_.append(text, writeSceneDouble(text, v) - text);
    }
    // A coordinate never pointed (0) is written as nothing.
    void coordinate(double v)
    {
        if (v == 0)
            comma();
        else
            number(v);
    }
    void integer(int v)
    {
        comma();
        out_.append(QByteArray::number(v));
    }
    void flag(bool v)
    {
        comma();
        out_.append(sceneBoolText(v));
    }
    // The format has no escape: a double quote would end the text early and a
    // line end would split the line, so they are written as an apostrophe and
    // a blank, as the scene files do.
    void text(const QString& v)
    {
        QString clean = v;
        clean.replace(QLatin1Char('"'), QLatin1Char('\''));
        clean.replace(QLatin1String("\r\n"), QLatin1String(" "));
        clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
        clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
        comma();
        out_.append('"');
        out_.append(windows1252Bytes(clean));
        out_.append('"');
    }
    void endLine()
    {
        out_.append("\r\n");
        first_ = true;
    }
    QByteArray take() { return std::move(out_); }
    void reserve(qsizetype n) { out_.reserve(n); }

private:
    void comma()
    {
        if (!first_) out_.append(',');
        first_ = false;
    }

    QByteArray out_;
    bool first_ = true;
};

// ---- Reading ----

struct Field {
    QByteArrayView text;
    bool quoted = false;
};

QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t')) v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t')) v.chop(1);
    return v;
}

// The fields of one line: a text in double quotes runs to the next double
// quote (commas inside it belong to it); other fields run to the next comma.
std::vector<Field> fieldsOf(QByteArrayView line)
{
    std::vector<Field> fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < n && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            if (close < 0) throw AppError(errors::TypeMismatch);
            fields.push_back({line.sliced(i + 1, close - i - 1), true});
            i = close + 1;
            while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i < n && line[i] != ',') throw AppError(errors::TypeMismatch);
        } else {
            qsizetype comma = line.indexOf(',', i);
            if (comma < 0) comma = n;
            fields.push_back({trimmed(line.sliced(i, comma - i)), false});
            i = comma;
        }
        if (i >= n) return fields;
        ++i;  // past the comma: a field follows, even an empty one
    }
}

class VidReader {
public:
    explicit VidReader(QByteArrayView bytes) : rest_(bytes) {}

    // The fields of the next line, which must hold `count` of them.
    std::vector<Field> line(std::size_t count)
    {
        if (rest_.isEmpty()) throw AppError(errors::InputPastEnd);
        qsizetype end = 0;
        while (end < rest_.size() && rest_[end] != '\r' && rest_[end] != '\n') ++end;
        if (end > kMaxVidLineBytes) throw AppError(errors::TypeMismatch);
        const QByteArrayView text = rest_.first(end);
        // CR LF, LF or a lone CR.
        if (end < rest_.size() && rest_[end] == '\r') ++end;
        if (end < rest_.size() && rest_[end] == '\n') ++end;
        rest_ = rest_.sliced(end);
        std::vector<Field> fields = fieldsOf(text);
        if (fields.size() != count) throw AppError(errors::TypeMismatch);
        return fields;
    }

private:
    QByteArrayView rest_;
};

double numberOf(const Field& f)
{
    if (f.quoted) throw AppError(errors::TypeMismatch);
    const std::optional<double> v = parseSceneNumber(f.text);
    if (!v) throw AppError(errors::TypeMismatch);
    if (!std::isfinite(*v)) throw AppError(errors::Overflow);
    return *v;
}

// The scale and dt divide: a file holding 0 there cannot be drawn or handed
// over.
double positiveOf(const Field& f)
{
    const double v = numberOf(f);
    if (!(v > 0)) throw AppError(errors::TypeMismatch);
    return v;
}

bool flagOf(const Field& f)
{
    if (f.quoted) throw AppError(errors::TypeMismatch);
    const std::optional<bool> v = parseSceneBool(f.text);
    if (!v) throw AppError(errors::TypeMismatch);
    return *v;
}

int countOf(const Field& f)
{
    const double v = numberOf(f);
    if (v != std::floor(v)) throw AppError(errors::TypeMismatch);
    if (v < 0 || v > kMaxVidPointCount) throw AppError(errors::IndexOutOfRange);
    return int(v);
}

// The largest file the reader looks at: the header and every row at their
// longest.
constexpr qint64 kMaxVidFileBytes = qint64(kMaxVidPointCount + 7) * (kMaxVidLineBytes + 2);

}  // namespace

QByteArray windows1252Bytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) out.append(windows1252Byte(c.unicode()));
    return out;
}

QString windows1252Text(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return text;
}

VidContents vidContentsOf(const Session& session, bool relativeView)
{
    const AcquisitionState& a = session.acquisition;
    VidContents c;
    c.onePoint = !a.twoPoints;
    c.relativeView = relativeView;
    c.metresPerUnit = session.frame.metresPerUnit;
    c.scaleLengthText = a.scaleLengthText;
    c.scaleSegment = a.scaleSegment;
    c.dt = session.params.dt;
    c.yAxisDown = a.yAxisDown;
    c.pointCount = std::clamp(session.trajectory.pointCount, 0, kMaxVidPointCount);
    c.images.reserve(std::size_t(c.pointCount) + 1);
    for (int i = 0; i <= c.pointCount; ++i) c.images.push_back(session.measuredPoints.at(i));
    return c;
}

void applyVidContents(Session& session, const VidContents& c)
{
    MeasuredPoints& points = session.measuredPoints;
    points.clearAll();
    for (std::size_t i = 0; i < c.images.size(); ++i) {
        if (PointedImage* p = points.edit(int(i))) *p = c.images[i];
    }
    points.currentImage = c.pointCount;
    session.trajectory.pointCount = c.pointCount;

    AcquisitionState& a = session.acquisition;
    a.twoPoints = !c.onePoint;
    a.scaleSegment = c.scaleSegment;
    a.scaleLengthText = c.scaleLengthText;
    a.yAxisDown = c.yAxisDown;
    session.frame.metresPerUnit = c.metresPerUnit;
    session.frame.chosenOriginX = session.frame.chosenOriginY = 0;
    session.params.dt = c.dt;
    // dt is always the frame interval times the step: keep the pair whole.
    if (a.frameStep > 0) a.frameInterval = c.dt / a.frameStep;
}

QByteArray vidFileBytes(const VidContents& c)
{
    VidWriter w;
    w.reserve(160 + 64 * qsizetype(c.images.size()));
    w.flag(c.onePoint);
    w.flag(c.relativeView);
    w.endLine();
    w.number(c.metresPerUnit);
    w.text(c.scaleLengthText);
    w.endLine();
    const ScaleSegment& s = c.scaleSegment;
    for (double v : {s.x1, s.x2, s.y1, s.y2}) w.number(v);
    w.endLine();
    w.number(c.dt);
    w.flag(c.yAxisDown);
    w.endLine();
    w.integer(c.pointCount);
    w.endLine();
    for (int i = 0; i <= c.pointCount; ++i) {
        const PointedImage p = std::size_t(i) < c.images.size() ? c.images[std::size_t(i)]
                                                                : PointedImage{};
        for (double v : {p.x1, p.y1, p.x2, p.y2}) w.coordinate(v);
        w.endLine();
    }
    return w.take();
}

VidContents parseVidFile(QByteArrayView bytes)
{
    VidReader r(bytes);
    VidContents c;
    auto f = r.line(2);
    c.onePoint = flagOf(f[0]);
    c.relativeView = flagOf(f[1]);
    f = r.line(2);
    c.metresPerUnit = positiveOf(f[0]);
    c.scaleLengthText = windows1252Text(f[1].text);
    f = r.line(4);
    c.scaleSegment = {numberOf(f[0]), numberOf(f[1]), numberOf(f[2]), numberOf(f[3])};
    f = r.line(2);
    c.dt = positiveOf(f[0]);
    c.yAxisDown = flagOf(f[1]);
    c.pointCount = countOf(r.line(1)[0]);
    c.images.reserve(std::size_t(c.pointCount) + 1);
    for (int i = 0; i <= c.pointCount; ++i) {
        f = r.line(4);
        c.images.push_back({numberOf(f[0]), numberOf(f[1]), numberOf(f[2]), numberOf(f[3])});
    }
    return c;
}

void writeVidFile(const VidContents& contents, const QString& path)
{
    checkSceneFolder(path);
    if (QFileInfo(path).isDir()) throw AppError(errors::BadFileName);
    const QByteArray bytes = vidFileBytes(contents);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw AppError(errors::DeviceIo);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw AppError(errors::DiskFull);
    }
    if (!file.commit()) {
        const bool writing = file.error() == QFileDevice::WriteError ||
                             file.error() == QFileDevice::ResizeError;
        throw AppError(writing ? errors::DiskFull : errors::DeviceIo);
    }
}

VidContents readVidFile(const QString& path)
{
    checkSceneFolder(path);
    const QFileInfo info(path);  // follows links: a link to a device is a device
    if (!info.exists()) throw AppError(errors::FileNotFound);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw AppError(errors::DeviceIo);
    // The size read, not the size announced: the file may grow meanwhile.
    const QByteArray bytes = file.read(kMaxVidFileBytes + 1);
    if (file.error() != QFileDevice::NoError) throw AppError(errors::DeviceIo);
    if (bytes.size() > kMaxVidFileBytes) throw AppError(errors::TypeMismatch);
    return parseVidFile(bytes);
}

}  // namespace vortilo
