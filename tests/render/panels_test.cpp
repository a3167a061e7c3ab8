// Captions, colours and visibility of the information and message panels, and the next box.
#include "tests/render/renderfixture.h"

namespace sumstack {
namespace {

    // Four suites share this type, so n is a level, a score or a count of stacks, depending on the
    // suite that reads it.
    struct LanguageCase {
        Language language;
        int n;
        const char* caption;
    };

    // The fixture adds nothing of its own; a separate class per suite lets the same parameter type
    // be instantiated with different values.
    class LevelCaptions : public ::testing::TestWithParam<LanguageCase> { };

    // The level panel names the level in the player's language.
    TEST_P(LevelCaptions, showLevelWritesWordAndNumber)
    {
        RenderSetup s;
        // The language is set after the renderer has been built, so the caption has to follow the
        // state as it is at the call.
        s.state.language = GetParam().language;
        s.render->ShowLevel(GetParam().n);
        EXPECT_EQ(s.surface->Caption(Control::LevelPanel), GetParam().caption);
    }

    INSTANTIATE_TEST_SUITE_P(All, LevelCaptions,
        ::testing::Values(LanguageCase { Language::English, 3, "Level: 3" },
            LanguageCase { Language::Spanish, 12, "Nivel: 12" },
            LanguageCase { Language::Dutch, 1, "Niveau: 1" },
            LanguageCase { Language::Frisian, 45, "Nivo: 45" }));

    class ScoreCaptions : public ::testing::TestWithParam<LanguageCase> { };

    // Scores below 10 get an extra blank so the digits line up.
    TEST_P(ScoreCaptions, showScorePadsSmallScores)
    {
        RenderSetup s;
        s.state.language = GetParam().language;
        s.render->ShowScore(GetParam().n);
        EXPECT_EQ(s.surface->Caption(Control::ScorePanel), GetParam().caption);
    }

    // Padding stops at two digits: 9 is written with two blanks after the colon, 10 and 1001 with
    // one.
    INSTANTIATE_TEST_SUITE_P(All, ScoreCaptions,
        ::testing::Values(LanguageCase { Language::English, 0, "Score:  0" },
            LanguageCase { Language::English, 9, "Score:  9" },
            LanguageCase { Language::Spanish, 10, "Score: 10" },
            LanguageCase { Language::Frisian, 1001, "Score: 1001" }));

    // A score above 1000 no longer fits the panel's font; the smaller font stays for good.
    TEST(ScorePanel, fontBecomes7Above1000AndStays)
    {
        // One setup serves all three scores, because the test is about what the panel keeps from
        // one call to the next. 1000 is the last score that leaves the font size at 0, and 1001
        // sets it to 7.
        RenderSetup s;
        s.render->ShowScore(1000);
        EXPECT_EQ(s.surface->FontSize(Control::ScorePanel), 0);
        s.render->ShowScore(1001);
        EXPECT_EQ(s.surface->FontSize(Control::ScorePanel), 7);
        // Going back to 5 brings back the padding blank but not the old font size.
        s.render->ShowScore(5);
        EXPECT_EQ(s.surface->FontSize(Control::ScorePanel), 7);
        EXPECT_EQ(s.surface->Caption(Control::ScorePanel), "Score:  5");
    }

    class StillCaptions : public ::testing::TestWithParam<LanguageCase> { };

    // The still panel counts down the stacks; -1 is the blank half of the game-over blink.
    TEST_P(StillCaptions, showStillWritesLabelAndCountInBlack)
    {
        RenderSetup s;
        s.state.language = GetParam().language;
        // The panel starts in another colour, so the check for black below fails unless ShowStill
        // sets the font colour itself.
        s.surface->SetFontColour(Control::StillPanel, Rgb::Hex(0xFFFF00));
        s.render->ShowStill(GetParam().n);
        EXPECT_EQ(s.surface->Caption(Control::StillPanel), GetParam().caption);
        EXPECT_EQ(s.surface->FontColour(Control::StillPanel), Rgb {});
    }

    // The leading blanks belong to the label: four in English and Dutch, two in Frisian, none in
    // Spanish. With -1 the label, colon and blank stay and the number goes, while 0 is a real
    // count and is written.
    INSTANTIATE_TEST_SUITE_P(All, StillCaptions,
        ::testing::Values(LanguageCase { Language::English, 15, "    Still: 15" },
            LanguageCase { Language::English, 0, "    Still: 0" },
            LanguageCase { Language::English, -1, "    Still: " },
            LanguageCase { Language::Spanish, 4, "Faltan: 4" },
            LanguageCase { Language::Spanish, -1, "Faltan: " },
            LanguageCase { Language::Dutch, 7, "    Nog: 7" },
            LanguageCase { Language::Frisian, 2, "  Noch: 2" },
            LanguageCase { Language::Frisian, -1, "  Noch: " }));

    class LevelUpCaptions : public ::testing::TestWithParam<LanguageCase> { };

    // The level message must read right in every language, Spanish with its own marks.
    TEST_P(LevelUpCaptions, showLevelUpShowsMessageInOperationColour)
    {
        RenderSetup s(Large768, ColourScheme::Sophisticated);
        // The expected colour belongs to this pair of scheme and operation. RenderSetup starts
        // with Adding, so the operation must be set before the call.
        s.state.operation = Operation::Dividing;
        s.state.language = GetParam().language;
        s.render->ShowLevelUp(GetParam().n);
        EXPECT_EQ(s.surface->Caption(Control::LevelUpLabel), GetParam().caption);
        EXPECT_TRUE(s.surface->Visible(Control::LevelUpLabel));
        EXPECT_EQ(s.surface->Colour(Control::LevelUpLabel), Rgb::Hex(0x680030));
    }

    // The two escaped bytes are the UTF-8 form of the inverted exclamation mark, and the blank
    // after them also ends the hex escape. The Spanish text closes with a blank that the other
    // languages lack; the comparison is exact, so it counts.
    INSTANTIATE_TEST_SUITE_P(All, LevelUpCaptions,
        ::testing::Values(LanguageCase { Language::English, 5, "You go to level 5 !" },
            LanguageCase { Language::Spanish, 21, "\xC2\xA1 Pasas al nivel 21 ! " },
            LanguageCase { Language::Dutch, 2, "Je gaat naar niveau 2 !" },
            LanguageCase { Language::Frisian, 30, "Giest nei nivo 30 !" }));

    struct BonusCase {
        Language language;
        int n;
        const char* caption;
        bool visible;
    };

    class BonusCaptions : public ::testing::TestWithParam<BonusCase> { };

    // One point is singular, more are plural, and no bonus hides the message.
    TEST_P(BonusCaptions, showBonusWritesPointsOrHides)
    {
        const BonusCase& c = GetParam();
        RenderSetup s(Small480, ColourScheme::Simple);
        s.state.operation = Operation::Multiplying;
        s.state.language = c.language;
        // The label starts with an old text and the opposite visibility, so ShowBonus has to
        // change both. For 0 a visible "stale" must become hidden and empty; for 2 a hidden label
        // must appear.
        s.surface->SetCaption(Control::BonusLabel, "stale");
        s.surface->SetVisible(Control::BonusLabel, !c.visible);
        s.render->ShowBonus(c.n);
        EXPECT_EQ(s.surface->Caption(Control::BonusLabel), c.caption);
        EXPECT_EQ(s.surface->Visible(Control::BonusLabel), c.visible);
        // The colour is checked for a bonus of 0 too, so it has to be set even when the label ends
        // up hidden.
        EXPECT_EQ(s.surface->Colour(Control::BonusLabel), Rgb::Hex(0x800000));
    }

    INSTANTIATE_TEST_SUITE_P(All, BonusCaptions,
        ::testing::Values(BonusCase { Language::English, 0, "", false },
            BonusCase { Language::English, 1, "1 point bonus", true },
            BonusCase { Language::English, 2, "2 points bonus", true },
            BonusCase { Language::Spanish, 0, "", false },
            BonusCase { Language::Spanish, 1, "1 punto de bonus", true },
            BonusCase { Language::Spanish, 2, "2 puntos de bonus", true },
            BonusCase { Language::Dutch, 0, "", false },
            BonusCase { Language::Dutch, 1, "1 punt bonus", true },
            BonusCase { Language::Dutch, 2, "2 punten bonus", true },
            BonusCase { Language::Frisian, 0, "", false },
            BonusCase { Language::Frisian, 1, "1 punt bonus", true },
            BonusCase { Language::Frisian, 110, "110 punten bonus", true }));

    // During the fill show both message panels take the operation's mid colour.
    TEST(MessagePanels, colourMessagePanelsUsesOperationMid)
    {
        RenderSetup s(Large768, ColourScheme::Sophisticated);
        // Replacing the Adding of the setup makes sure the colour is taken from the current
        // operation. Both labels must get the same value.
        s.state.operation = Operation::Subtracting;
        s.render->ColourMessagePanels();
        EXPECT_EQ(s.surface->Colour(Control::LevelUpLabel), Rgb::Hex(0x004000));
        EXPECT_EQ(s.surface->Colour(Control::BonusLabel), Rgb::Hex(0x004000));
    }

    // The before text is what the button shows when a cube is drawn, and after is what it must
    // show once DrawCube returns.
    struct PauseCase {
        Language language;
        const char* before;
        const char* after;
    };

    class PauseCaptions : public ::testing::TestWithParam<PauseCase> { };

    // After a pause resumed by a key, the button offers Pause again with the next cube.
    TEST_P(PauseCaptions, drawCubeRestoresPauseText)
    {
        const PauseCase& c = GetParam();
        RenderSetup s;
        s.state.language = c.language;
        s.surface->SetCaption(Control::PauseButton, c.before);
        s.render->DrawCube(3, CellKind::MultipleOf3, 5, 1);
        EXPECT_EQ(s.surface->Caption(Control::PauseButton), c.after);
    }

    // The ampersand marks the letter that serves as the access key, so its place is part of the
    // text. Dutch and Frisian share "&Pauze", which is why four languages have three pause texts.
    // Other captions, the empty one included, are replaced by the text of the current language.
    INSTANTIATE_TEST_SUITE_P(All, PauseCaptions,
        ::testing::Values(PauseCase { Language::English, "&Proceed", "&Pause" },
            PauseCase { Language::Spanish, "Segui&r", "&Pausa" },
            PauseCase { Language::Dutch, "&Doorgaan", "&Pauze" },
            PauseCase { Language::Frisian, "&Trochgean", "&Pauze" },
            PauseCase { Language::English, "", "&Pause" },
            // Any of the three pause texts is left as it is, whatever the language.
            PauseCase { Language::English, "&Pausa", "&Pausa" },
            PauseCase { Language::Spanish, "&Pauze", "&Pauze" }));

    // A caption already showing Pause is not written again on every cube.
    TEST(PauseButton, pauseCaptionIsNotRewritten)
    {
        RenderSetup s;
        s.surface->SetCaption(Control::PauseButton, "&Pause");
        s.render->DrawCube(3, CellKind::MultipleOf3, 5, 1);
        s.render->DrawCube(3, CellKind::MultipleOf3, 5, 2);
        // The one change counted is the SetCaption at the top of this test; the two draws must add
        // none.
        EXPECT_EQ(s.surface->State(Control::PauseButton).captionChanges, 1);
    }

    // The text position and size vary with the number of characters, while the plate stays where
    // it is.
    struct NextCase {
        int n;
        const char* text;
        int size, x, y;
        uint32_t face;
    };

    class NextBox : public ::testing::TestWithParam<NextCase> { };

    // The next box shows the coming cube at one size in every layout.
    TEST_P(NextBox, showNextPaintsPlateAndTextOnBlack)
    {
        const NextCase& c = GetParam();
        RenderSetup s(Small480);
        // The canvas is first filled with a colour that ShowNext does not use, so black around the
        // plate proves that the old picture was wiped.
        s.surface->FillRect(Canvas::Next, 0, 0, 72, 64, Rgb::Hex(0x123456));
        // Dropping the texts recorded so far lets the count below cover ShowNext alone.
        s.surface->ClearTexts();
        s.render->ShowNext(c.n);
        const auto at = [&](int x, int y) { return s.surface->NextPixel(x, y); };
        EXPECT_EQ(at(0, 0), Rgb {});
        EXPECT_EQ(at(72, 64), Rgb {});
        // These four probes lie one pixel outside the plate on its left, right, top and bottom.
        // The plate therefore covers x 15 to 56 and y 20 to 49, which is 42 by 30 pixels.
        EXPECT_EQ(at(14, 30), Rgb {});
        EXPECT_EQ(at(57, 30), Rgb {});
        EXPECT_EQ(at(30, 19), Rgb {});
        EXPECT_EQ(at(30, 50), Rgb {});
        // The top-left corner is the light edge and (17, 46) lies on the face. The grey shadow is
        // probed at its two far ends, top right and bottom left.
        EXPECT_EQ(at(15, 20), Rgb::Hex(0xFFFFFF));
        EXPECT_EQ(at(17, 46), Rgb::Hex(c.face));
        EXPECT_EQ(at(56, 20), Rgb::Hex(0x808080)); // shadow's top-right end
        EXPECT_EQ(at(15, 49), Rgb::Hex(0x808080));
        // This has to be an ASSERT: the next line reads the first entry, which does not exist if
        // nothing was drawn.
        ASSERT_EQ(s.surface->Texts().size(), 1u);
        const testing::DrawnText& t = s.surface->Texts()[0];
        EXPECT_EQ(t.canvas, Canvas::Next);
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.pointSize, c.size);
        EXPECT_EQ(t.x, c.x);
        EXPECT_EQ(t.y, c.y);
        EXPECT_TRUE(t.bold);
    }

    // Numbers are padded on the left to three characters, and the point size falls from 12 to 11
    // to 10 as the digits increase. 1001 is shown as a star in size 13, on the same face colour as
    // 7.
    INSTANTIATE_TEST_SUITE_P(All, NextBox,
        ::testing::Values(NextCase { 7, "  7", 12, 18, 25, 0xC0C0C0 },
            NextCase { 14, " 14", 11, 18, 25, 0x00FFFF },
            NextCase { 512, "512", 10, 20, 27, 0xFFFF00 },
            NextCase { 1001, "*", 13, 28, 26, 0xC0C0C0 }));

} // namespace
} // namespace sumstack
