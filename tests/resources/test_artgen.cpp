// SPDX-License-Identifier: GPL-3.0-or-later
// Redrawing the pictures must give the committed files back, byte for byte.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every generated file below root (the sources beside them are not pictures).
QStringList picturesUnder(const QString &root) {
    QStringList files;
    QDirIterator it(root, {"*.bmp", "*.cur", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Artgen, RedrawsTheCommittedFilesUnchanged) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.start(ARTGEN_PATH, {out.path(), out.filePath("sheet.png")});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

    const QStringList committed = picturesUnder(RESOURCES_DIR);
    QStringList drawn = picturesUnder(out.path());
    drawn.removeAll("sheet.png");
    EXPECT_EQ(drawn, committed);
    EXPECT_EQ(committed.size(), 105);  // 65 cards, 20 digits, 2 cursors, 10 glyphs, 8 icons
    for (const QString &f : committed)
        EXPECT_TRUE(contents(out.filePath(f)) == contents(QString(RESOURCES_DIR) + "/" + f))
            << f.toStdString() << " differs from a fresh drawing";
    EXPECT_FALSE(QImage(out.filePath("sheet.png")).isNull());
}

TEST(Artgen, RefusesAMissingFolderArgument) {
    QProcess gen;
    gen.start(ARTGEN_PATH, {});
    ASSERT_TRUE(gen.waitForFinished(10000));
    EXPECT_EQ(gen.exitCode(), 2);
}

}  // namespace
