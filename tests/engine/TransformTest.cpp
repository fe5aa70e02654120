// Node transforms and bounding boxes: anchors, scale, rotation, skew, nesting, the layer rule.
#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

class TransformTest : public EngineTest {};

// The tolerance absorbs float rounding from the sines and cosines. Each value is checked on its
// own, so a failure shows which of the four is off.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.origin.x, x, 1e-3);
    EXPECT_NEAR(r.origin.y, y, 1e-3);
    EXPECT_NEAR(r.size.width, w, 1e-3);
    EXPECT_NEAR(r.size.height, h, 1e-3);
}

// The table's rows fill this by position, so the order of the fields must match the order of the
// values there.
struct BoxCase {
    const char* name;
    Size size;
    Vec2 pos, anchor;
    float sx, sy, rot, skewX, skewY;
    bool ignoreAnchor;
    Rect box;
};

// The expected boxes can be worked out by hand. With no turn, skew or flip, and the anchor not
// ignored, the corner is pos minus anchor times the scaled size: "scaled about anchor" measures
// 200 x 25, so x = 200 - 100 = 100 and y = 300 - 12.5 = 287.5. For "rotated 90 cw" the corner
// (100, 0) goes to (0, -100) and (0, 50) to (50, 0), which gives {0, -100, 50, 100}.
TEST_F(TransformTest, BoundingBoxes) {
    const BoxCase cases[] = {
        {"centre anchor", {100, 50}, {200, 300}, {0.5f, 0.5f}, 1, 1, 0, 0, 0, false, {150, 275, 100, 50}},
        {"lower-left anchor", {100, 50}, {200, 300}, {0, 0}, 1, 1, 0, 0, 0, false, {200, 300, 100, 50}},
        {"top-right anchor", {100, 50}, {200, 300}, {1, 1}, 1, 1, 0, 0, 0, false, {100, 250, 100, 50}},
        {"scaled about anchor", {100, 50}, {200, 300}, {0.5f, 0.5f}, 2, 0.5f, 0, 0, 0, false, {100, 287.5f, 200, 25}},
        {"negative scale (flip)", {100, 50}, {0, 0}, {0, 0}, -1, 1, 0, 0, 0, false, {-100, 0, 100, 50}},
        {"rotated 90 cw", {100, 50}, {0, 0}, {0, 0}, 1, 1, 90, 0, 0, false, {0, -100, 50, 100}},
        {"rotated 90 about centre", {100, 50}, {0, 0}, {0.5f, 0.5f}, 1, 1, 90, 0, 0, false, {-25, -50, 50, 100}},
        {"rotated 180", {100, 50}, {0, 0}, {0, 0}, 1, 1, 180, 0, 0, false, {-100, -50, 100, 50}},
        {"skew x 45", {100, 50}, {0, 0}, {0, 0}, 1, 1, 0, 45, 0, false, {0, 0, 150, 50}},
        {"skew y 45", {100, 50}, {0, 0}, {0, 0}, 1, 1, 0, 0, 45, false, {0, 0, 100, 150}},
        {"layer: position is the corner", {640, 1136}, {10, 20}, {0.5f, 0.5f}, 1, 1, 0, 0, 0, true, {10, 20, 640, 1136}},
        {"layer: scale about centre", {640, 1136}, {0, 0}, {0.5f, 0.5f}, 0.5f, 0.5f, 0, 0, 0, true, {160, 284, 320, 568}},
        {"zero size", {0, 0}, {5, 6}, {0.5f, 0.5f}, 3, 3, 30, 0, 0, false, {5, 6, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        // With the flag set, the position places the unscaled corner while scale still works about
        // the anchor: 640 x 1136 at half scale leaves margins of 160 and 284.
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        n->setPosition(c.pos);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rot);
        n->setSkewX(c.skewX);
        n->setSkewY(c.skewY);
        expectRect(n->getBoundingBox(), c.box.origin.x, c.box.origin.y, c.box.size.width, c.box.size.height);
    }
}

// Checks the direction on a point, since a box turned 90 degrees about its centre looks the same
// either way.
TEST_F(TransformTest, ClockwiseRotationMovesUpToRight) {
    Node* n = Node::create();
    n->setRotation(90);
    Vec2 p = n->getNodeToParentTransform().apply({0, 10});   // a point straight up...
    EXPECT_NEAR(p.x, 10, 1e-4);                              // ...turns to the right
    EXPECT_NEAR(p.y, 0, 1e-4);
}

// Relies on the default anchors: the sprite's is its centre and the plain node's its lower-left
// corner, so the child's own (0, 0) sits at (100, 50) in the parent.
TEST_F(TransformTest, NestedNodesAndSpaceConversion) {
    Scene* s = runScene();
    Layer* layer = Layer::create();
    layer->setScale(0.5f);   // about the window centre (320, 568)
    s->addChild(layer);
    Sprite* parent = Sprite::create();
    parent->setContentSize({100, 100});
    parent->setPosition(320, 568);
    parent->setRotation(90);
    layer->addChild(parent);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(100, 50);   // right edge middle of the parent
    parent->addChild(child);
    Vec2 w = child->convertToWorldSpace({0, 0});
    // Parent centre is at the window centre; its right edge (50 right of centre) turns to below.
    EXPECT_NEAR(w.x, 320, 1e-3);
    // The offset (50, 0) from the parent's centre turns to (0, -50), and the layer's scale halves
    // that to 25.
    EXPECT_NEAR(w.y, 568 - 25, 1e-3);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // A point in the layer's own space is what the screens hit-test against boxes.
    Vec2 inLayer = layer->convertToNodeSpace({320 + 10, 568});
    // Going into the layer divides by its scale: 10 in the window is 20 here, so 320 + 20. The
    // parent's box spans 270 to 370 in x, which holds it.
    EXPECT_NEAR(inLayer.x, 340, 1e-3);
    EXPECT_TRUE(parent->getBoundingBox().containsPoint(inLayer));
}

TEST_F(TransformTest, ChildrenDrawByZThenArrival) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    root->addChild(a, 1);
    root->addChild(b, 0);
    root->addChild(c, 1);
    root->addChild(d, -1);
    std::vector<Node*> want = {d, b, a, c};
    EXPECT_EQ(root->getChildren(), want);
    a->setLocalZOrder(1);   // the same z: nothing moves
    EXPECT_EQ(root->getChildren(), want);
    a->setLocalZOrder(2);
    a->setLocalZOrder(1);   // changed and back: now the latest arrival of z 1
    want = {d, b, c, a};
    EXPECT_EQ(root->getChildren(), want);
    b->setLocalZOrder(5);
    want = {d, c, a, b};
    EXPECT_EQ(root->getChildren(), want);
    uint64_t counter = 0;
    root->stampVisitOrder(counter);
    // Negative z below the parent, others above, in draw order.
    EXPECT_LT(d->getVisitOrder(), root->getVisitOrder());
    // c is now the first child with a z of 0 or more, so this check and the one before pin the
    // root between its negative children and the rest.
    EXPECT_LT(root->getVisitOrder(), c->getVisitOrder());
    EXPECT_LT(a->getVisitOrder(), b->getVisitOrder());
    EXPECT_EQ(root->getChildByTag(-5), nullptr);
    c->setTag(9);
    c->setName("see");
    EXPECT_EQ(root->getChildByTag(9), c);
    EXPECT_EQ(root->getChildByName("see"), c);
}

TEST_F(TransformTest, OpacityClampsAndCascades) {
    Node* n = Node::create();
    // Values out of range stop at the ends; merely cut down to a byte, 300 would become 44 and -4
    // would become 252.
    n->setOpacity(300);
    EXPECT_EQ(n->getOpacity(), 255);
    n->setOpacity(-4);
    EXPECT_EQ(n->getOpacity(), 0);
    Node* parent = Node::create();
    parent->setOpacity(128);
    Node* child = Node::create();
    child->setOpacity(128);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is about 64.25, which shows as 64. The flag was set after the child was
    // added, so it must reach children already there.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(TransformTest, SpriteSizeFollowsItsImageAndDrawsAQuad) {
    FileUtils::getInstance()->setDefaultResourceRoot(PC_FIXTURES);
    Scene* s = runScene();
    Sprite* sp = Sprite::create("engine_tiny_3x5.png");
    EXPECT_EQ(sp->getContentSize(), Size(3, 5));
    sp->setPosition(10, 10);
    sp->setColor({255, 0, 0});
    sp->setOpacity(128);
    s->addChild(sp);
    DrawList dl;
    director()->draw(dl);
    ASSERT_EQ(dl.cmds.size(), 1u);
    EXPECT_EQ(dl.cmds[0].kind, TexKind::Image);
    EXPECT_NE(dl.cmds[0].key.find("engine_tiny_3x5.png"), std::string::npos);
    ASSERT_EQ(dl.cmds[0].verts.size(), 6u);
    // The centre anchor puts the first corner at 10 - 1.5 = 8.5 and 10 - 2.5 = 7.5.
    EXPECT_FLOAT_EQ(dl.cmds[0].verts[0].x, 8.5f);
    EXPECT_FLOAT_EQ(dl.cmds[0].verts[0].y, 7.5f);
    EXPECT_EQ(dl.cmds[0].verts[0].color, Color4B(255, 0, 0, 128));
    sp->setVisible(false);
    // The same list is passed again, so draw must also drop the command left from the call before.
    director()->draw(dl);
    EXPECT_TRUE(dl.cmds.empty());
    sp->setVisible(true);
    sp->setTexture("engine_tiny_7x2.jpg");
    EXPECT_EQ(sp->getContentSize(), Size(7, 2));
    FileUtils::getInstance()->setDefaultResourceRoot("");
}

}  // namespace
