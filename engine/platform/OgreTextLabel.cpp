/*
 * Draws a text as a row of glyph quads in one manual object on its own node. sync hides the node
 * of a disabled or empty label, rebuilds the quads when the text, colour or size differs from what
 * was last built, and then places the node. Moving a label therefore changes only the node, not
 * its quads.
 */
#include "engine/platform/OgreTextLabel.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/core/GameObject.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreLabelFont.h"

namespace engine {

OgreTextLabel::OgreTextLabel(engine::TextMesh& text, MirrorTools& tools)
    : text_(text),
      tools_(tools),
      node_(tools.scene.getRootSceneNode()->createChildSceneNode()),
      quads_(tools.scene.createManualObject()) {
    quads_->setDynamic(true);
    quads_->setCastShadows(false);
    node_->attachObject(quads_);
}

OgreTextLabel::~OgreTextLabel() {
    tools_.scene.destroyManualObject(quads_);
    tools_.scene.destroySceneNode(node_);
}

void OgreTextLabel::sync() {
    bool visible = text_.isActiveAndEnabled() && !text_.text.empty();
    node_->setVisible(visible);
    // A hidden label is not rebuilt. The built values stay as they were, so a change made
    // meanwhile is noticed when it shows again.
    if (!visible) return;
    if (text_.text != builtText_ || !(text_.color == builtColor_) ||
        text_.characterSize != builtSize_)
        rebuild();
    placement_.place(*node_, text_.transform());
}

void OgreTextLabel::rebuild() {
    builtText_ = text_.text;
    builtColor_ = text_.color;
    builtSize_ = text_.characterSize;
    std::vector<OgreLabelFont::Glyph> glyphs;
    float width = 0.0f;
    // The glyphs are fetched first because the starting x needs the total width. There is one for
    // each decoded code point, not for each byte.
    for (std::uint32_t cp : OgreLabelFont::decodeUtf8(builtText_)) {
        glyphs.push_back(tools_.font.glyph(cp));
        width += glyphs.back().aspect * builtSize_;
    }
    quads_->clear();
    quads_->begin(tools_.font.material(), Ogre::RenderOperation::OT_TRIANGLE_LIST);
    Ogre::ColourValue colour = toOgre(builtColor_);
    float half = builtSize_ * 0.5f;
    // Left to right for a viewer looking along the label's +Z, centred on its object.
    float x = -width * 0.5f;
    Ogre::uint32 corner = 0;
    for (const auto& g : glyphs) {
        // At size 2, aspects 0.5 and 0.25 give widths 1 and 0.5: x starts at -0.75, the second
        // quad at 0.25, and the row ends at 0.75.
        float w = g.aspect * builtSize_;
        auto vertex = [&](float px, float py, float u, float v) {
            quads_->position(toOgre(engine::Vec3{px, py, 0}));
            quads_->colour(colour);
            quads_->textureCoord(u, v);
        };
        vertex(x, -half, g.uv.left, g.uv.bottom);
        vertex(x + w, -half, g.uv.right, g.uv.bottom);
        vertex(x + w, half, g.uv.right, g.uv.top);
        vertex(x, half, g.uv.left, g.uv.top);
        // Corners are numbered through the whole label, four to a glyph, so the second glyph uses
        // 4 to 7.
        quads_->quad(corner, corner + 1, corner + 2, corner + 3);
        corner += 4;
        x += w;
    }
    quads_->end();
}

}  // namespace engine
