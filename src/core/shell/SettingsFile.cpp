#include "shell/SettingsFile.h"

#include "shell/AppError.h"
#include "shell/ErrorReport.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <limits>

namespace vortilo {

namespace {

constexpr int fieldCount = 11;
constexpr int textFieldCount = 6;
// The file is one short line; anything much bigger is not ours.
constexpr qint64 maxFileSize = 64 * 1024;

std::array<QString*, textFieldCount> textFields(Settings& s)
{
    return {&s.regressiDosPath, &s.generisPath, &s.excelPath,
            &s.synchroniePath,  &s.browserPath, &s.documentationPath};
}

std::array<const QString*, textFieldCount> textFields(const Settings& s)
{
    return {&s.regressiDosPath, &s.generisPath, &s.excelPath,
            &s.synchroniePath,  &s.browserPath, &s.documentationPath};
}

bool storable(const QString& text)
{
    return !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
           !text.contains(QLatin1Char('\n'));
}

// A path the system cannot take as a file name (a name over 255 bytes, a path
// over 4095): the only case where the file commands' "Nom du fichier non
// valide" applies here.
bool validFileName(const QString& path)
{
    if (path.toLocal8Bit().size() >= 4096) return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return std::all_of(parts.begin(), parts.end(),
                       [](const QString& part) { return part.toLocal8Bit().size() <= 255; });
}

// Old files may come from a Windows machine in its 8-bit code page.
QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isLineBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

struct Field {
    QString text;
    bool quoted = false;
};

// Splits the text as the classic sequential Input reads it: quoted texts or
// bare items, separated by commas or line breaks.
std::optional<std::array<Field, fieldCount>> splitFields(const QString& text)
{
    std::array<Field, fieldCount> fields;
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (int k = 0; k < fieldCount; ++k) {
        while (i < n && (isBlank(text[i]) || isLineBreak(text[i]))) ++i;
        if (i >= n) return std::nullopt;
        Field& field = fields[std::size_t(k)];
        if (text[i] == QLatin1Char('"')) {
            const qsizetype end = text.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) return std::nullopt;
            field.text = text.mid(i + 1, end - i - 1);
            if (!storable(field.text)) return std::nullopt;
            field.quoted = true;
            i = end + 1;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != QLatin1Char(',') && !isLineBreak(text[i])) ++i;
            field.text = text.mid(start, i - start).trimmed();
        }
        while (i < n && isBlank(text[i])) ++i;
        if (k == fieldCount - 1) break;
        if (i >= n) return std::nullopt;
        if (text[i] == QLatin1Char(','))
            ++i;
        else if (!isLineBreak(text[i]))
            return std::nullopt;  // junk after a closing quote
    }
    return fields;
}

std::optional<long long> integerField(const Field& field, long long min, long long max)
{
    if (field.quoted || field.text.isEmpty()) return std::nullopt;
    bool ok = false;
    const long long value = field.text.toLongLong(&ok);
    if (!ok || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace

QString settingsFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/vortilo"));
}

QString settingsFilePath() { return settingsFolder() + QStringLiteral("/Vortilo.ini"); }

Settings defaultSettings()
{
    Settings s;
    s.regressiDosPath = QStringLiteral("c:\\regressi\\regressi.exe");
    s.generisPath = QStringLiteral("c:\\jeulin\\generis.exe");
    s.excelPath.clear();
    s.synchroniePath = QStringLiteral("c:\\synchron\\synchron.exe");
    s.browserPath = QStringLiteral("/usr/bin/xdg-open");
    s.documentationPath = QStringLiteral("/usr/share/vortilo/dochtml/docvortilo.htm");
    s.exportKind = 5;
    s.trajectoryColour = 65535;
    s.velocityColour = 16711680;
    s.fieldColour = 16776960;
    s.forceColour = 255;
    return s;
}

QString settingsLine(const Settings& settings)
{
    const Settings defaults = defaultSettings();
    const auto texts = textFields(settings);
    const auto defaultTexts = textFields(defaults);
    QStringList parts;
    for (int k = 0; k < textFieldCount; ++k) {
        const QString& text = storable(*texts[std::size_t(k)]) ? *texts[std::size_t(k)]
                                                               : *defaultTexts[std::size_t(k)];
        parts << QLatin1Char('"') + text + QLatin1Char('"');
    }
    for (long long number : {(long long)settings.exportKind, (long long)settings.trajectoryColour,
                             (long long)settings.velocityColour, (long long)settings.fieldColour,
                             (long long)settings.forceColour})
        parts << QString::number(number);
    return parts.join(QLatin1Char(','));
}

std::optional<Settings> parseSettingsLine(const QString& line)
{
    const auto fields = splitFields(line);
    if (!fields) return std::nullopt;

    Settings s;
    const auto texts = textFields(s);
    for (int k = 0; k < textFieldCount; ++k)
        *texts[std::size_t(k)] = (*fields)[std::size_t(k)].text;

    // exportKind is a 16-bit number; colours are 24-bit numbers.
    const auto kind = integerField((*fields)[6], std::numeric_limits<qint16>::min(),
                                   std::numeric_limits<qint16>::max());
    if (!kind) return std::nullopt;
    s.exportKind = int(*kind);
    ColourNumber* colours[] = {&s.trajectoryColour, &s.velocityColour, &s.fieldColour,
                               &s.forceColour};
    for (int k = 0; k < 4; ++k) {
        const auto colour = integerField((*fields)[std::size_t(7 + k)], 0, 0xFFFFFF);
        if (!colour) return std::nullopt;
        *colours[k] = ColourNumber(*colour);
    }
    return s;
}

Settings readSettings(Dialogs& dialogs)
{
    Settings settings = defaultSettings();
    const QString path = settingsFilePath();
    if (!validFileName(path)) {
        reportFileError(dialogs, errors::BadFileName);
        return settings;
    }
    // A folder that cannot be created only means the defaults are used.
    QDir().mkpath(settingsFolder());

    // Only a regular file is read: a pipe would block the start-up.
    const QFileInfo info(path);
    if (info.isFile() && info.size() <= maxFileSize) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.read(maxFileSize + 1);
            if (bytes.size() <= maxFileSize) {
                if (const auto read = parseSettingsLine(decode(bytes))) settings = *read;
            }
        }
    }

    if (settings.browserPath.compare(QLatin1String(obsoleteBrowserPath), Qt::CaseInsensitive) == 0)
        settings.browserPath = defaultSettings().browserPath;
    return settings;
}

bool writeSettings(Dialogs& dialogs, const Settings& settings)
{
    const QString path = settingsFilePath();
    if (!validFileName(path)) {
        reportFileError(dialogs, errors::BadFileName);
        return false;
    }
    QDir().mkpath(settingsFolder());
    // CR LF, as the file has always ended.
    return saveFileAtomically(path, (settingsLine(settings) + QStringLiteral("\r\n")).toUtf8());
}

bool saveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in the count: QSaveFile's own
    // final flush can miss it and commit a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace vortilo
