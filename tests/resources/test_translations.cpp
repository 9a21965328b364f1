// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, from the languages the player's environment asks
// for (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG, as the toolkit reads them).
#include "Translations.h"

#include <gtest/gtest.h>

namespace {

TEST(Translations, TheSixLanguagesAreCompiledIn) {
    const QStringList have = quillmoor::TranslatedLanguages();
    for (const char *language : {"de", "es", "fr", "it", "nl", "pt_BR"})
        EXPECT_TRUE(have.contains(QString::fromLatin1(language))) << language;
}

TEST(Translations, TheFirstLanguageWantedThatThereIsUnlessEnglishComesFirst) {
    struct Case {
        QStringList wanted;
        const char *chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"fr-CA", "en-US"}, "fr"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"nl-BE"}, "nl"},
        {{"ja-JP", "it-IT"}, "it"},     // no Japanese: the next one asked for
        {{"pt-PT"}, ""},                // Portugal's Portuguese is not Brazil's
        {{"en-US", "de-DE"}, ""},       // English first: English
        {{"en-GB"}, ""},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(quillmoor::ChooseLanguage(c.wanted), QString::fromLatin1(c.chosen))
            << c.wanted.join(u':').toStdString();
}

}  // namespace
