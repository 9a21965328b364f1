// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillmoor {

namespace {
const QString Folder = QStringLiteral(":/translations");
// Stays empty until the program's own translator is in place, so it serves both as the answer of
// UiLanguage() and as the mark that installing is done.
QString installed;

QString QmFile(const QString &language) {
    return Folder + QStringLiteral("/quillmoor_") + language + QStringLiteral(".qm");
}

// "pt-BR" and "pt_BR.UTF-8" alike give "pt_BR"; "de-DE" gives "de_DE".
QString Normalised(QString name) {
    // The encoding and any "@" modifier are cut off before the lookup: "de_DE@euro" gives "de_DE".
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    name.replace(u'-', u'_');
    return name;
}
}  // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files = QDir(Folder).entryList({QStringLiteral("quillmoor_*.qm")}, QDir::Files, QDir::Name);
    // The prefix takes 10 characters and ".qm" 3 more: "quillmoor_de.qm" has 15, so 2 are taken
    // from position 10, "de".
    for (const QString &f : files) languages << f.mid(10, f.size() - 13);
    return languages;
}

QString ChooseLanguage(const QStringList &uiLanguages) {
    for (const QString &wanted : uiLanguages) {
        const QString name = Normalised(wanted);
        const QString language = name.section(u'_', 0, 0);
        // English ends the search, since the source texts need no file: "en-US" before "de" gives
        // empty even with a German file.
        if (language.isEmpty() || language == u"C" || language == u"POSIX" || language == u"en") return {};
        // The regional file goes before the general one: "pt_BR", then "pt".
        for (const QString &candidate : {name, language})
            if (QFile::exists(QmFile(candidate))) return candidate;
    }
    return {};
}

QString InstallTranslations(const QLocale &locale) {
    const QString language = ChooseLanguage(locale.uiLanguages());
    // A second call keeps the first language, whatever its locale.
    if (language.isEmpty() || !installed.isEmpty()) return installed;
    auto *own = new QTranslator(QCoreApplication::instance());
    if (!own->load(QmFile(language))) {
        delete own;
        return {};
    }
    // The toolkit's first, so that ours, installed later, is asked first.
    auto *toolkit = new QTranslator(QCoreApplication::instance());
    // Without the toolkit's file only its standard texts stay untranslated; ours are still
    // installed.
    if (toolkit->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
    else
        delete toolkit;
    QCoreApplication::installTranslator(own);
    installed = language;
    return installed;
}

QString UiLanguage() { return installed; }

QString TranslateBeforeStart(const char *context, const char *text) {
    // Set up at the first call, a failure included, and independent of `installed`.
    static QTranslator *early = [] {
        const QString language = ChooseLanguage(QLocale::system().uiLanguages());
        auto *translator = new QTranslator;   // for the program's whole life
        if (language.isEmpty() || !translator->load(QmFile(language))) {
            delete translator;
            return static_cast<QTranslator *>(nullptr);
        }
        return translator;
    }();
    // The translator gives an empty string for a text it lacks, hence the fall back to `text`.
    const QString translated = early ? early->translate(context, text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

}  // namespace quillmoor
