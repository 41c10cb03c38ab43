#include "scene/SceneFile.h"

#include "scene/SceneFieldReader.h"
#include "scene/SceneNumberText.h"
#include "shell/AppError.h"
#include "shell/NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace vortilo {

namespace {

// Largest N a confirmed parameter entry accepts; also bounds what a file may ask.
constexpr double kMinMaxPoints = 10;
constexpr double kMaxMaxPoints = 1000000;

// Appends one record at a time; fields joined by commas, CR LF at the end.
class RecordWriter {
public:
    void number(const double& v) { put(sceneDoubleText(v)); }
    void single(const float& v) { put(sceneSingleText(v)); }
    void integer(const int& v) { put(sceneIntegerText(v)); }
    // Colours kept in single precision are whole numbers up to 0xFFFFFF: seven
    // significant digits would turn 16711935 into 16711940 and change the
    // colour, so they are written whole.
    void singleColour(const float& v)
    {
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9f)
            put(sceneIntegerText(static_cast<long long>(v)));
        else
            single(v);
    }
    // The free slot of a list: coordinates never set are written as nothing.
    void slotNumber(const double& v, bool freeSlot)
    {
        put(freeSlot && v == 0 ? QByteArray() : sceneDoubleText(v));
    }
    void slotSingle(const float& v, bool freeSlot)
    {
        put(freeSlot && v == 0 ? QByteArray() : sceneSingleText(v));
    }
    void count(const int& v, int /*max*/) { integer(v); }
    void signedFlag(const bool& v) { put(v ? "-1" : "0"); }
    void bitFlag(const bool& v) { put(v ? "1" : "0"); }
    void boolean(const bool& v) { put(sceneBoolText(v)); }
    void text(const QString& v) { put(sceneQuotedText(v)); }
    void law(const ForceLaw& v) { integer(static_cast<int>(v)); }
    void maxPoints(const double& v) { number(v); }
    void endRecord()
    {
        out += "\r\n";
        first_ = true;
    }

    QByteArray out;

private:
    void put(const QByteArray& v)
    {
        if (!first_) out += ',';
        out += v;
        first_ = false;
    }
    bool first_ = true;
};

// Reads the same fields in the same order; record ends mean nothing here.
class RecordReader {
public:
    explicit RecordReader(SceneFieldReader& reader) : r_(reader) {}
    void number(double& v) { v = r_.number(); }
    void single(float& v) { v = r_.single(); }
    void integer(int& v) { v = r_.integer(); }
    void singleColour(float& v) { v = r_.single(); }
    void slotNumber(double& v, bool) { v = r_.number(); }
    void slotSingle(float& v, bool) { v = r_.single(); }
    // A count the store cannot hold is refused before any entry is read.
    void count(int& v, int max)
    {
        const int n = r_.integer();
        if (n < 0 || n > max) throw AppError(errors::IndexOutOfRange);
        v = n;
    }
    void signedFlag(bool& v) { v = r_.flag(); }
    void bitFlag(bool& v) { v = r_.flag(); }
    void boolean(bool& v) { v = r_.flag(); }
    void text(QString& v) { v = r_.text(); }
    void law(ForceLaw& v)
    {
        const int n = r_.integer();
        if (n < static_cast<int>(ForceLaw::ConstantForces) ||
            n > static_cast<int>(ForceLaw::Electric))
            throw AppError(errors::IndexOutOfRange);
        v = static_cast<ForceLaw>(n);
    }
    // The run sizes its arrays with N: a damaged N must not ask for gigabytes.
    void maxPoints(double& v)
    {
        const double n = r_.number();
        if (n < kMinMaxPoints || n > kMaxMaxPoints) throw AppError(errors::IndexOutOfRange);
        v = n;
    }
    void endRecord() {}

private:
    SceneFieldReader& r_;
};

template <typename Store>
constexpr int maxCount()
{
    return Store::kSlots - 1;
}

// The records of a store of two-point shapes (rectangles, segments), from
// slot 0 to the prepared free slot: x1, y1, x2, y2, colour.
template <typename A, typename Store>
void twoPointRecords(A& a, Store& store)
{
    for (int i = 0; i <= store.count; ++i) {
        auto& shape = store.items[static_cast<std::size_t>(i)];
        const bool free = i == store.count;
        a.slotNumber(shape.x1, free);
        a.slotNumber(shape.y1, free);
        a.slotNumber(shape.x2, free);
        a.slotNumber(shape.y2, free);
        a.integer(shape.colour);
        a.endRecord();
    }
}

// The records in file order, shared by the writer and the reader so that both
// always agree. S is Session or const Session.
template <typename A, typename S>
void sceneRecords(A& a, S& s)
{
    auto& frame = s.frame;
    auto& scales = s.scales;
    auto& colours = s.colours;
    auto& model = s.forces;
    auto& list = s.forceList;
    auto& notes = s.annotations;

    // 1. drawing area
    a.number(frame.areaLeft);
    a.number(frame.areaRight);
    a.number(frame.areaBottom);
    a.number(frame.areaTop);
    a.integer(colours.frame);
    a.endRecord();
    // 2. scales, first copy
    a.number(frame.metresPerUnit);
    a.number(scales.velocity);
    a.number(scales.field);
    a.number(scales.force);
    a.endRecord();
    // 3. typed-scale flags
    a.bitFlag(frame.positionScaleSet);
    a.bitFlag(scales.velocityScaleSet);
    a.bitFlag(scales.fieldScaleSet);
    a.bitFlag(scales.forceScaleSet);
    a.endRecord();
    // 4. origin, axes, initial velocity
    a.number(frame.originX);
    a.number(frame.originY);
    a.integer(colours.trajectory);
    a.signedFlag(frame.axesDrawn);
    a.integer(colours.axes);
    a.number(s.initialVelocity.vx);
    a.number(s.initialVelocity.vy);
    a.integer(colours.velocity);
    a.endRecord();
    // 5. axes angle and fields
    a.number(frame.axisAngle);
    a.number(model.electricX);
    a.number(model.electricY);
    a.number(s.fields.electricBaseX);
    a.number(s.fields.electricBaseY);
    a.number(model.gravityY);
    a.number(model.magneticField);
    a.integer(colours.field);
    a.endRecord();
    // 6. counts
    a.count(list.count, ForceList::kMaxForces);
    a.count(notes.rectangles.count, maxCount<decltype(notes.rectangles)>());
    a.count(notes.circles.count, maxCount<decltype(notes.circles)>());
    a.count(notes.segments.count, maxCount<decltype(notes.segments)>());
    a.count(notes.texts.count, maxCount<decltype(notes.texts)>());
    a.endRecord();
    // 7. scales, second copy (force before field)
    a.number(frame.metresPerUnit);
    a.number(scales.velocity);
    a.number(scales.force);
    a.number(scales.field);
    a.endRecord();
    // forces 1..n
    for (auto& force : list.entries()) {
        a.number(force.pointX);
        a.number(force.pointY);
        a.number(force.fx);
        a.number(force.fy);
        a.singleColour(force.colour);
        a.text(force.name);
        a.endRecord();
    }
    // force balance
    auto& b = s.balance;
    a.number(b.sumX);
    a.number(b.sumY);
    a.number(b.unknown1X);
    a.number(b.unknown1Y);
    a.number(b.unknown2X);
    a.number(b.unknown2Y);
    a.integer(b.colour);
    a.bitFlag(b.showSum);
    a.bitFlag(b.showUnknown);
    a.bitFlag(b.showTwoUnknowns);
    a.number(b.direction1);
    a.number(b.direction2);
    a.endRecord();
    // rectangles 0..nR, the last one being the prepared free slot
    twoPointRecords(a, notes.rectangles);
    // circles 0..nC, two records each
    for (int i = 0; i <= notes.circles.count; ++i) {
        auto& c = notes.circles.items[static_cast<std::size_t>(i)];
        const bool free = i == notes.circles.count;
        a.slotNumber(c.centreX, free);
        a.slotNumber(c.centreY, free);
        a.slotSingle(c.radius, free);
        a.singleColour(c.colour);
        a.endRecord();
        a.integer(c.kind);
        a.number(c.startAngle);
        a.number(c.endAngle);
        a.endRecord();
    }
    // segments 0..nS
    twoPointRecords(a, notes.segments);
    // texts 0..nT-1, three records each
    for (int i = 0; i < notes.texts.count; ++i) {
        auto& t = notes.texts.items[static_cast<std::size_t>(i)];
        a.number(t.x);
        a.number(t.y);
        a.text(t.text);
        a.integer(t.colourChoice);
        a.endRecord();
        a.text(t.fontName);
        a.number(t.fontSize);
        a.boolean(t.bold);
        a.boolean(t.italic);
        a.endRecord();
        a.boolean(t.underline);
        a.boolean(t.strikethrough);
        a.integer(t.colour);
        a.endRecord();
    }
    // simulation parameters
    a.number(s.params.mass);
    a.number(s.params.dt);
    a.number(s.params.charge);
    a.number(s.params.gravity);
    a.maxPoints(s.params.maxPoints);
    a.law(model.law);
    a.endRecord();
    // force-law constants
    a.number(model.frictionCoefficient);
    a.number(model.lawConstant);
    a.number(model.centreX);
    a.number(model.centreY);
    a.endRecord();
    // special forces and their names
    auto& sp = s.specialForces;
    a.number(sp.fluidX);
    a.number(sp.fluidY);
    a.number(sp.solidX);
    a.number(sp.solidY);
    a.number(sp.springX);
    a.number(sp.springY);
    a.endRecord();
    a.text(sp.fluidName);
    a.text(sp.solidName);
    a.text(sp.springName);
    a.endRecord();
}

void writeTrajectory(RecordWriter& a, const TrajectoryStore& t)
{
    const int n = std::clamp(t.pointCount, 0, t.capacity());
    a.integer(n);
    a.endRecord();
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        a.number(t.x[k]);
        a.number(t.y[k]);
        a.endRecord();
        a.number(t.vx[k]);
        a.number(t.vy[k]);
        a.endRecord();
        a.number(t.ax[k]);
        a.number(t.ay[k]);
        a.endRecord();
    }
}

// pointCount always counts the points fully read, so a damaged file never
// leaves it beyond what the arrays hold.
void readTrajectory(SceneFieldReader& r, TrajectoryStore& t)
{
    const int n = r.integer();
    if (n < 0) throw AppError(errors::IndexOutOfRange);
    t.pointCount = 0;
    for (int i = 1; i <= n; ++i) {
        if (i > t.capacity()) throw AppError(errors::IndexOutOfRange);
        const auto k = static_cast<std::size_t>(i);
        t.x[k] = r.number();
        t.y[k] = r.number();
        t.vx[k] = r.number();
        t.vy[k] = r.number();
        t.ax[k] = r.number();
        t.ay[k] = r.number();
        t.pointCount = i;
    }
}

void checkFolder(const QString& path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty()) throw AppError(errors::BadFileName);
    if (!QFileInfo(path).absoluteDir().exists()) throw AppError(errors::PathNotFound);
}

}  // namespace

OpenedFileKind openedFileKind(const QString& fileName)
{
    const QString last = fileName.right(3);
    if (last == QLatin1String("dat")) return OpenedFileKind::SceneData;
    if (last == QLatin1String("tra")) return OpenedFileKind::SceneTrajectory;
    if (last == QLatin1String("avi") || last == QLatin1String("mpg") ||
        last == QLatin1String("m1v"))
        return OpenedFileKind::Video;
    const QString lower = last.toLower();
    if (lower == QLatin1String("bmp") || lower == QLatin1String("gif") ||
        lower == QLatin1String("jpg") || lower == QLatin1String("dib"))
        return OpenedFileKind::Image;
    return OpenedFileKind::Unknown;
}

bool savesTrajectory(const QString& fileName) { return fileName.endsWith(QLatin1String("tra")); }

bool sceneTargetExists(const QString& path) { return QFileInfo::exists(path); }

void noteSceneKind(Session& session, const QString& path)
{
    const bool trajectory = savesTrajectory(path);
    session.settings.exportKind = trajectory ? 2 : 1;
    session.mainDialog.defaultExt = trajectory ? QStringLiteral("tra") : QStringLiteral("dat");
}

SaveProposal saveProposal(const Session& session)
{
    if (session.trajectory.pointCount > 0) return {2, QStringLiteral("tra")};
    return {1, QStringLiteral("dat")};
}

QString overwriteQuestion(const QString& fileTitle)
{
    return fileTitle + QStringLiteral(" existe déjà. Voulez-vous le remplacer ? ");
}

QByteArray sceneFileBytes(const Session& session, bool withTrajectory)
{
    RecordWriter writer;
    sceneRecords(writer, session);
    if (withTrajectory) writeTrajectory(writer, session.trajectory);
    return writer.out;
}

void writeScene(const Session& session, const QString& path, bool withTrajectory)
{
    const QByteArray bytes = sceneFileBytes(session, withTrajectory);
    checkFolder(path);
    if (QFileInfo(path).isDir()) throw AppError(errors::BadFileName);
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

void readScene(Session& session, const QString& path)
{
    checkFolder(path);
    const QFileInfo info(path);
    if (!info.exists()) throw AppError(errors::FileNotFound);
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) throw AppError(errors::DeviceIo);

    SceneFieldReader fields(file);
    RecordReader reader(fields);
    sceneRecords(reader, session);
    noteSceneKind(session, path);
    if (savesTrajectory(path)) readTrajectory(fields, session.trajectory);
}

void emptyTrajectoryForOpen(Session& session)
{
    // One slot past N: a pendulum run stores its points 1..N+1.
    const double n = session.params.maxPoints;
    session.trajectory.resize(n >= 0 ? static_cast<int>(std::min(n, kMaxMaxPoints)) + 1 : 0);
}

void roundParametersAsShown(SimulationParameters& params, const DisplayFormats& formats,
                            bool decimalComma)
{
    auto asShown = [decimalComma](double& value, const QString& pattern) {
        const auto shown = parseNumber(formatNumber(value, pattern, decimalComma), decimalComma);
        if (shown && std::isfinite(*shown)) value = *shown;
    };
    asShown(params.dt, formats.parameterFormat);
    asShown(params.mass, formats.parameterFormat);
    asShown(params.charge, formats.parameterFormat);
    asShown(params.gravity, QStringLiteral("#0.00"));
}

void finishSceneOpen(Session& session)
{
    // Ouvrir has switched to the complete version: its patterns apply.
    roundParametersAsShown(session.params, DisplayFormats{}, session.decimalComma);
    if (session.forces.law == ForceLaw::Pendulum || session.forces.law == ForceLaw::UniformGravity)
        session.forces.gravityY = -session.params.gravity;
    session.initialVelocity.startX = session.frame.originX;
    session.initialVelocity.startY = session.frame.originY;
}

}  // namespace vortilo
