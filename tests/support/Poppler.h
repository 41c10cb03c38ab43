#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vortilo::testing {

// The poppler tools read the PDF files the printing tests make.

// The text of a PDF, pages separated by form feeds; empty when pdftotext fails.
inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// How many pages the PDF holds (-1 when it cannot be read).
inline int pdfPageCount(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// Renders the pages as PNG files beside the PDF; their paths in page order.
inline QStringList pdfToPng(const QString& pdf, int dpi)
{
    const QFileInfo info(pdf);
    const QString prefix = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    QStringList pages;
    const QDir dir(info.absolutePath());
    for (const QString& name : dir.entryList({info.completeBaseName() + QStringLiteral("-*.png")},
                                             QDir::Files, QDir::Name))
        pages.append(dir.filePath(name));
    return pages;
}

}  // namespace vortilo::testing
