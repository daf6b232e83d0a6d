// The mesh file of the box cavity: the prism that addMeshBox keeps and the .x text that writeMeshFile
// writes, checked line by line and, where it is installed, by a real .x reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <QThreadPool>

#include "drawing/drawing.h"
#include "model/state.h"
#include "platform/files.h"
#include "tests/support/deadline.h"
#include "views_fixture.h"

using namespace q2k;

namespace {

class MeshFile : public q2k::testing::ViewsFixture {
protected:
    // The rectangular cavity of a box 350 deep, 480 high and 600 wide with boards of 19 mm.
    void storeCavity() {
        drawing().meshCount = 0;
        addMeshBox(19, 19, 19, 461, 331, 461, 331, 19, 600);
    }

    std::string raw() {
        std::ifstream in(meshPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> lines() {
        std::vector<std::string> out;
        const std::string text = raw();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                out.push_back(text.substr(start));
                break;
            }
            out.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return out;
    }

    static int indexOf(const std::vector<std::string>& v, const std::string& s) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == s) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST_F(MeshFile, TheCavityBecomesAPrismAsDeepAsTheBoxIsWide) {
    storeCavity();
    const DrawingState& d = drawing();
    ASSERT_EQ(d.meshCount, 24);
    struct V {
        int i;
        double x, y;
        int z;
    };
    const V expected[] = {
        {1, 19, 19, 0},     {4, 331, 19, 0},     // near side
        {5, 19, 19, 0},     {7, 19, 461, 600},   // edge P1-P2
        {17, 331, 19, 0},   {19, 19, 19, 600},   // edge P4-P1
        {21, 19, 19, 600},  {24, 331, 19, 600},  // far side
    };
    for (const V& v : expected) {
        EXPECT_EQ(d.meshX[v.i], v.x) << v.i;
        EXPECT_EQ(d.meshY[v.i], v.y) << v.i;
        EXPECT_EQ(d.meshZ[v.i], v.z) << v.i;
    }
    // Later quadrilaterals of the same redraw (boards, partitions) never reach the mesh.
    addMeshBox(0, 0, 0, 19, 350, 19, 350, 0, 600);
    EXPECT_EQ(d.meshCount, 24);
    EXPECT_EQ(d.meshX[1], 19);
}

TEST_F(MeshFile, WritesAValidTextMeshWithCrLf) {
    storeCavity();
    writeMeshFile();
    const std::string text = raw();
    ASSERT_FALSE(text.empty());
    // Every line ends with CR LF, the last one too.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1))
        ASSERT_TRUE(p > 0 && text[p - 1] == '\r') << "bare line feed at " << p;

    const std::vector<std::string> v = lines();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], "xof 0303txt 0032");
    EXPECT_EQ(v[1], "Mesh CubeMesh {");
    EXPECT_EQ(v[2], "24;");
    EXPECT_EQ(v[3], "19.000000;19.000000;0.000000;,");
    EXPECT_EQ(v[9], "19.000000;461.000000;600.000000;,");
    EXPECT_EQ(v[26], "331.000000;19.000000;600.000000;;");
    EXPECT_EQ(v[27], "");
    // The faces follow the vertices, each listed in both windings; the list ends with ";;".
    EXPECT_EQ(v[28], "12;");
    EXPECT_EQ(v[29], "4;0, 1, 2, 3;,");
    EXPECT_EQ(v[30], "4;3, 2, 1, 0;,");
    EXPECT_EQ(v[39], "4;20, 21, 22, 23;,");
    EXPECT_EQ(v[40], "4;23, 22, 21, 20;;");
    // The material list comes after the faces, inside the mesh: one white material for all.
    const int materials = indexOf(v, "MeshMaterialList {");
    ASSERT_GT(materials, 40);
    EXPECT_EQ(v[materials + 1], "1;");
    EXPECT_EQ(v[materials + 2], "12;");
    EXPECT_EQ(v[materials + 3], "0,");
    EXPECT_EQ(v[materials + 14], "0;;");
    const int material = indexOf(v, "Material {");
    ASSERT_GT(material, materials);
    EXPECT_EQ(v[material + 1], "1.000000;1.000000;1.000000;1.000000;;");
    EXPECT_EQ(v[material + 2], "0.000000;");
    EXPECT_EQ(v[material + 3], "0.000000;0.000000;0.000000;;");
    EXPECT_EQ(v[material + 4], "0.000000;0.000000;0.000000;;");
    EXPECT_EQ(v[material + 5], "}");  // material
    EXPECT_EQ(v[material + 6], "}");  // material list
    EXPECT_EQ(v[material + 7], "}");  // mesh
    EXPECT_EQ(static_cast<int>(v.size()), material + 8);
}

TEST_F(MeshFile, NegativeCoordinatesKeepTheirSign) {
    drawing().meshCount = 0;
    addMeshBox(-2, 0, -2, 100, 50, 100, 50, 0, 300);
    writeMeshFile();
    EXPECT_EQ(lines()[3], "-2.000000;0.000000;0.000000;,");
}

TEST_F(MeshFile, AnEmptyMeshStillGivesAWholeFile) {
    drawing().meshCount = 0;
    writeMeshFile();
    const std::vector<std::string> v = lines();
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(v[2], "0;");
    EXPECT_EQ(v[3], "");
    EXPECT_EQ(v[4], "0;");
    EXPECT_EQ(v.back(), "}");
}

// The mesh's place taken by a folder, a pipe that nobody reads, or a link to such a pipe: the
// redraw draws the views and goes on at once, the write fails quietly and what took the place
// stays as it was, with no scratch file left beside it.
TEST_F(MeshFile, AFileThatCannotBeWrittenIsLeftAloneQuietly) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& mesh, const std::filesystem::path& folder);
        std::filesystem::file_type kind;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p, const std::filesystem::path&) {
             std::filesystem::create_directories(p);
         },
         std::filesystem::file_type::directory},
        {"a pipe", [](const std::filesystem::path& p, const std::filesystem::path&) {
             ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
         },
         std::filesystem::file_type::fifo},
        {"a link to a pipe", [](const std::filesystem::path& p, const std::filesystem::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
             std::filesystem::create_symlink(folder / "pipe", p);
         },
         std::filesystem::file_type::fifo},
    };
    // The redraw's child draws with this thread only.
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->waitForDone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = folders_.data();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make(meshPath(), folder);
        std::set<std::string> before;
        for (const auto& e : std::filesystem::directory_iterator(folder)) before.insert(e.path().filename().string());

        const q2k::testing::ChildRun run = q2k::testing::runWithin(60, [] {
            drawing().meshCount = 0;
            redrawViews();
            return std::to_string(drawing().meshCount);
        });
        ASSERT_TRUE(run.finished) << run.how;
        EXPECT_EQ(run.report, "24") << "the side view was drawn whole, the mesh written last";
        EXPECT_EQ(std::filesystem::status(meshPath()).type(), c.kind);
        std::set<std::string> after;
        for (const auto& e : std::filesystem::directory_iterator(folder)) after.insert(e.path().filename().string());
        EXPECT_EQ(after, before);
    }
}

// A redraw that leaves the box as it was leaves the file alone (not replaced, not synced); one
// that changes the box writes it anew, also after the file was removed or edited by hand.
TEST_F(MeshFile, IsWrittenOnlyWhenItsContentChanges) {
    auto inode = [&] {
        struct stat st {};
        return ::stat(meshPath().c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    storeCavity();
    writeMeshFile();
    const ino_t first = inode();
    const std::string written = raw();
    ASSERT_NE(first, 0u);
    writeMeshFile();
    EXPECT_EQ(inode(), first);
    EXPECT_EQ(raw(), written);

    drawing().meshCount = 0;
    addMeshBox(19, 19, 19, 461, 331, 461, 331, 19, 700);  // a wider box
    writeMeshFile();
    EXPECT_NE(raw(), written);
    EXPECT_EQ(lines()[9], "19.000000;461.000000;700.000000;,");

    const std::string wider = raw();
    std::filesystem::remove(meshPath());
    writeMeshFile();
    EXPECT_EQ(raw(), wider);
    {
        std::ofstream edited(meshPath(), std::ios::binary | std::ios::trunc);
        edited << "edited";
    }
    writeMeshFile();
    EXPECT_EQ(raw(), wider);
}

// A real .x reader loads the file (only where one is installed).
TEST_F(MeshFile, LoadsInAnXReader) {
    if (std::system("command -v assimp >/dev/null 2>&1") != 0) GTEST_SKIP() << "assimp is not installed";
    storeCavity();
    writeMeshFile();
    const std::string out = (folders_.root() / "mesh-reader.txt").string();
    const std::string cmd = "assimp info '" + meshPath().string() + "' >'" + out + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(out);
    const std::string report{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(rc, 0) << report;
    EXPECT_NE(report.find("Meshes:"), std::string::npos) << report;
    EXPECT_EQ(report.find("rror"), std::string::npos) << report;
}
