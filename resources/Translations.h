// SPDX-License-Identifier: GPL-3.0-or-later
// The player's language: the program's own translations, compiled in as
// ":/translations/quillmoor_<language>.qm", and the toolkit's for its standard texts
// (the message box's buttons, the colour chooser), from the system's Qt translations.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace quillmoor {

// The languages the program is translated into, as the .qm files name them.
QStringList TranslatedLanguages();

// The language to show for `uiLanguages` (most wanted first, as QLocale::uiLanguages()
// gives them: from LANGUAGE, else LC_ALL, LC_MESSAGES, LANG): the first that the program
// has, or empty for English. English anywhere before it wins, as does "C".
QString ChooseLanguage(const QStringList &uiLanguages);

// Installs the translations of ChooseLanguage(locale.uiLanguages()) into the
// application, once, before the first window is made; returns that language (empty
// for English, where nothing is installed). Needs a QCoreApplication.
QString InstallTranslations(const QLocale &locale = QLocale::system());

// The language installed by InstallTranslations, empty for English.
QString UiLanguage();

// `text` of `context` in the language the environment asks for, before any application
// exists (the command line's texts); `text` itself in English or where not translated.
QString TranslateBeforeStart(const char *context, const char *text);

}  // namespace quillmoor
