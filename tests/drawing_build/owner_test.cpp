// The owner details: asked from the File menu one field after the other, kept in their own file
// beside the settings, read back at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "build_fixture.h"
#include "model/state.h"
#include "platform/host.h"
#include "shell/shell.h"

using namespace q2k;
using q2k::testing::BuildFixture;

class OwnerDetailsTest : public BuildFixture {
protected:
    std::filesystem::path ownerFile() const { return folders_.config() / "quarnel2000-owner.ini"; }
};

// What is written is read back, letters outside ASCII included, as four Windows-1252 lines.
TEST_F(OwnerDetailsTest, DetailsWrittenAreReadBackAsFourWindows1252Lines) {
    owner() = {"Ljud & Bas AB", "Åsa Öberg", "Storgatan 1", "123 45 Tregolt"};
    ASSERT_TRUE(writeOwnerDetails());
    EXPECT_EQ(readBytes(ownerFile()), "Ljud & Bas AB\r\n\xC5sa \xD6" "berg\r\nStorgatan 1\r\n123 45 Tregolt\r\n");

    resetDesignState();
    readOwnerDetails();
    EXPECT_EQ(owner().userCompany, "Ljud & Bas AB");
    EXPECT_EQ(owner().userName, "Åsa Öberg");
    EXPECT_EQ(owner().userStreet, "Storgatan 1");
    EXPECT_EQ(owner().userPostal, "123 45 Tregolt");
}

// No file: the defaults stay ("Privat", nothing else). A short file fills what it has; an empty
// company line means none.
TEST_F(OwnerDetailsTest, AMissingOrShortFileLeavesTheDefaults) {
    resetDesignState();
    readOwnerDetails();
    EXPECT_EQ(owner().userCompany, "Privat");
    EXPECT_EQ(owner().userName, "");

    {
        std::ofstream out(ownerFile(), std::ios::binary);
        out << "\r\nAnna Berg\r\n";
    }
    readOwnerDetails();
    EXPECT_EQ(owner().userCompany, "Privat");
    EXPECT_EQ(owner().userName, "Anna Berg");
    EXPECT_EQ(owner().userStreet, "");
    EXPECT_EQ(owner().userPostal, "");
}

// The menu item asks the four fields in turn, each offered as it stands; Cancel (an empty answer)
// keeps a field. The new details are stored at once and come back at the next start.
TEST_F(OwnerDetailsTest, TheMenuItemAsksEachFieldAndCancelKeepsIt) {
    ui::ScriptedHost host;
    ui::HostScope scope(host);
    owner() = {"Privat", "Anna Berg", "Storgatan 1", "123 45 Tregolt"};
    host.inputAnswers = {"Ljud AB", "", "Lillgatan\r\n2", ""};
    f.ownerDetailsItem.userClick();

    ASSERT_EQ(host.log.size(), 4u);
    EXPECT_EQ(host.log[0], "input:Ägaruppgifter:Företag (Privat om inget):");
    EXPECT_EQ(host.log[1], "input:Ägaruppgifter:Namn:");
    EXPECT_EQ(host.log[2], "input:Ägaruppgifter:Gatuadress:");
    EXPECT_EQ(host.log[3], "input:Ägaruppgifter:Postadress:");
    EXPECT_EQ(owner().userCompany, "Ljud AB");
    EXPECT_EQ(owner().userName, "Anna Berg");
    EXPECT_EQ(owner().userStreet, "Lillgatan  2");  // a line break would shift the file's lines
    EXPECT_EQ(owner().userPostal, "123 45 Tregolt");

    resetDesignState();
    readOwnerDetails();
    EXPECT_EQ(owner().userCompany, "Ljud AB");
    EXPECT_EQ(owner().userName, "Anna Berg");
    EXPECT_EQ(owner().userStreet, "Lillgatan  2");
    EXPECT_EQ(owner().userPostal, "123 45 Tregolt");

    // All four cancelled: nothing changes and nothing is written.
    std::filesystem::remove(ownerFile());
    shell().englishUi = -1;
    host.log.clear();
    f.ownerDetailsItem.userClick();
    EXPECT_EQ(host.log.front(), "input:Owner details:Company (Privat for none):");
    EXPECT_EQ(owner().userCompany, "Ljud AB");
    EXPECT_FALSE(std::filesystem::exists(ownerFile()));
}
