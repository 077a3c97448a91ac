// The modelled characters of the glyph font and the templates built from them.
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/templates/GlyphFont.h"
#include "content/templates/GlyphMeshes.h"
#include "engine/core/Engine.h"
#include "engine/media/MeshFilter.h"
#include "engine/media/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Every character is a drawable solid inside its box, with a face towards the camera (-z) and one away from it.
TEST(GlyphMeshes, EveryCharacterIsASolidInsideItsBox) {
    for (const char* c = content::kGlyphCharacters; *c; ++c) {
        SCOPED_TRACE(std::string(1, *c));
        auto mesh = content::BuildGlyphMesh(*c);
        ASSERT_TRUE(mesh);
        EXPECT_TRUE(mesh->IsValid());
        EXPECT_GE(mesh->TriangleCount(), 12);  // a bar at the least
        glm::vec3 size = content::GlyphSize(*c);
        engine::Bounds b = mesh->GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(b.min[axis], -size[axis] * 0.5f - 0.02f) << axis;
            EXPECT_LE(b.max[axis], size[axis] * 0.5f + 0.02f) << axis;
        }
        EXPECT_GT(b.Size().y, 0.15f);  // even "-" is a bar, not a line
        EXPECT_NEAR(b.Size().z, size.z, 1e-4f);
        int towards = 0, away = 0;
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            glm::vec3 n = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            if (glm::length(n) < 1e-9f) continue;
            n = glm::normalize(n);
            towards += n.z < -0.99f;
            away += n.z > 0.99f;
        }
        EXPECT_GT(towards, 0);
        EXPECT_EQ(towards, away);
    }
    EXPECT_FALSE(content::BuildGlyphMesh('Q'));
}

class GlyphTemplates : public EngineTest {};

TEST_F(GlyphTemplates, EachRecordBuildsItsCharacterWithAMeshTheFontCanTint) {
    content::RegisterAll();
    auto records = content::GlyphFontRecords();
    ASSERT_EQ(records.size(), std::string(content::kGlyphCharacters).size());
    for (const auto& record : records) {
        engine::SceneObject* glyph = record->glyphTemplate.Instantiate();
        ASSERT_NE(glyph, nullptr);
        auto* placed = glyph->GetComponent<Qarv::TavikPrefabFontChar>();
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->character, record->character);
        EXPECT_EQ(placed->size, record->size);
        ASSERT_TRUE(placed->mainRenderer);
        EXPECT_TRUE(glyph->GetComponent<engine::MeshFilter>()->sharedMesh);
    }
}

}  // namespace
