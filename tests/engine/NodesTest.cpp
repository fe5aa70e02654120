// Particles, progress bars, render textures, labels, draw nodes and the scene dump.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestUtil.h"

using namespace eng;
using namespace enginetest;

namespace {

// Runs the node types against a live scene and checks the numbers that come out: parsed settings,
// recorded vertices, measured sizes and dumped fields. Setup points file lookup at the test
// fixtures, collects the text of the log lines and starts a scene. Most cases then build a node,
// add it to that scene, step some frames if time matters, and have the director fill a draw list
// to inspect. No real renderer is needed, because drawing ends in plain data. Teardown has to undo
// the file root, the log observer and the texture cache, since these outlive a single test.
class NodesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setDefaultResourceRoot(PC_FIXTURES);
        logHandle = addLogObserver([this](const std::string&, const std::string& t) { logs.push_back(t); });
        scene = runScene();
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to go before the fixture is destroyed; a
        // log line arriving later would write into a dead vector.
        removeLogObserver(logHandle);
        FileUtils::getInstance()->setDefaultResourceRoot("");
        TextureCache::getInstance()->clear();
        EngineTest::TearDown();
    }
    Scene* scene = nullptr;
    int logHandle = 0;
    std::vector<std::string> logs;
};

TEST_F(NodesTest, ParticlePlistLoadsAndEmits) {
    ParticleSystem* ps = ParticleSystem::create("engine_particle.plist");
    ASSERT_NE(ps, nullptr);
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(c.maxParticles, 30);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.gravity.y, -200);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.finishColor.a, 0);
    EXPECT_FLOAT_EQ(c.finishSize, -1);
    EXPECT_EQ(c.textureFileName, "engine_tiny_3x5.png");
    EXPECT_TRUE(c.blend.isAdditive());
    // The rate is the particle count over the lifespan, so 30 particles at 50 a second mean a
    // lifespan of 0.6 s in the fixture.
    EXPECT_NEAR(c.emissionRate(), 50, 1e-3);
    EXPECT_TRUE(logs.empty());

    ps->setAutoRemoveOnFinish(true);
    ps->setPosition(100, 100);
    scene->addChild(ps);
    frames(12);
    EXPECT_GT(ps->getParticleCount(), 5u);
    DrawList dl;
    director()->draw(dl);
    ASSERT_EQ(dl.cmds.size(), 1u);
    // Particles share one command, as two triangles each: 10 live particles would give 60
    // vertices.
    EXPECT_EQ(dl.cmds[0].verts.size(), ps->getParticleCount() * 6);
    EXPECT_TRUE(dl.cmds[0].blend.isAdditive());
    frames(30);   // past the 0.5 s duration
    EXPECT_FALSE(ps->isActive());
    frames(60);   // every particle has died: the emitter removes itself
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// A fresh emitter is run twice for the same number of frames, and the first vertex must match
// exactly, not nearly. Any random state carried over from the first emitter to the second would
// break this. The children are removed in between so that the second draw list starts with the
// second emitter's command.
TEST_F(NodesTest, ParticlesAreRepeatable) {
    auto run = [&] {
        ParticleSystem* ps = ParticleSystem::create("engine_particle.plist");
        scene->addChild(ps);
        frames(20);
        DrawList dl;
        director()->draw(dl);
        scene->removeAllChildren();
        // The checked at() makes an empty draw list fail the test by an exception instead of
        // reading past the end.
        return dl.cmds.at(0).verts.at(0).x;
    };
    EXPECT_EQ(run(), run());
}

// A file that cannot be used still yields a node, so callers need no null check: it holds zero
// particles, emits nothing and leaves one log line naming the file. The PNG stands for a file that
// exists but is no plist.
TEST_F(NodesTest, BrokenOrMissingParticleFileGivesAnEmptyEmitter) {
    for (const char* f : {"engine_particle_broken.plist", "no_such.plist", "engine_tiny_3x5.png"}) {
        SCOPED_TRACE(f);
        logs.clear();
        ParticleSystem* ps = ParticleSystem::create(f);
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->getConfig().maxParticles, 0);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_NE(logs.at(0).find(f), std::string::npos);
        scene->addChild(ps);
        frames(10);
        EXPECT_EQ(ps->getParticleCount(), 0u);
    }
    ParticleConfig cfg;
    std::string why;
    // A plist without maxParticles is refused and the reason is written to the string. The reason
    // pointer may be left out, as the next calls do.
    EXPECT_FALSE(parseParticlePlist("<plist><dict><key>angle</key><real>1</real></dict></plist>", cfg, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(parseParticlePlist("<plist><dict><key>maxParticles</key><real>abc</real></dict></plist>", cfg));
    EXPECT_TRUE(parseParticlePlist("<plist><dict><key>maxParticles</key><integer>4</integer></dict></plist>", cfg));
    EXPECT_EQ(cfg.maxParticles, 4);
}

// Out-of-range numbers in a plist are brought into range before they become integers (a float
// outside an integer's range has no defined conversion; 1e10 particles once gave none at all).
TEST_F(NodesTest, ParticleNumbersOutOfRangeAreClampedFirst) {
    struct Case {
        const char* key;
        const char* value;
        int maxParticles, emitterType;
        unsigned src, dst;
    };
    // Rows that do not set a blend key expect 0x0302 and 0x0303, the values a config has when the
    // plist is silent. A count of 5 likewise means the row left maxParticles alone.
    const Case cases[] = {
        {"maxParticles", "1e10", 10000, 0, 0x0302, 0x0303},
        {"maxParticles", "-1e10", 0, 0, 0x0302, 0x0303},
        {"emitterType", "1e10", 5, 1, 0x0302, 0x0303},
        {"emitterType", "-3", 5, 0, 0x0302, 0x0303},
        {"blendFuncSource", "-1", 5, 0, 0, 0x0303},
        {"blendFuncDestination", "1e20", 5, 0, 0x0302, 0xFFFF},
    };
    for (const Case& c : cases) {
        // The base count of 5 makes the plist acceptable, since a missing count is refused. In the
        // maxParticles rows the key therefore appears twice and the later value wins: 5 and then
        // 1e10 gives 10000.
        std::string xml = "<plist><dict><key>maxParticles</key><integer>5</integer>";
        xml += std::string("<key>") + c.key + "</key><real>" + c.value + "</real></dict></plist>";
        ParticleConfig cfg;
        ASSERT_TRUE(parseParticlePlist(xml, cfg)) << c.key << " " << c.value;
        EXPECT_EQ(cfg.maxParticles, c.maxParticles) << c.key << " " << c.value;
        EXPECT_EQ(cfg.emitterType, c.emitterType) << c.key << " " << c.value;
        EXPECT_EQ(cfg.blend.src, c.src) << c.key << " " << c.value;
        EXPECT_EQ(cfg.blend.dst, c.dst) << c.key << " " << c.value;
    }
}

// A corrupted count (the reader keeps up to 10,000) gets an emitter the frame can afford, said
// once per file however often a screen makes it; the emission rate follows the cap.
TEST_F(NodesTest, ParticleCountsAreCappedAndSaidOnce) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const std::string dir = testing::TempDir() + "pc_particles_" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/many.plist") << "<plist><dict><key>maxParticles</key><integer>10000</integer>"
                                          "<key>particleLifespan</key><real>2</real></dict></plist>";
    FileUtils::getInstance()->setDefaultResourceRoot(dir);
    for (int i = 0; i < 3; ++i) {
        ParticleSystem* ps = ParticleSystem::create("many.plist");
        EXPECT_EQ(ps->getConfig().maxParticles, ParticleSystem::kMaxParticles);
        // With the lifespan of 2 s the rate must be the cap divided by 2, not the 10000 / 2 = 5000
        // the file asks for.
        EXPECT_FLOAT_EQ(ps->getConfig().emissionRate(), ParticleSystem::kMaxParticles / 2.f);
        scene->addChild(ps);
    }
    frames(180);
    // The cast holds because this test adds nothing but particle systems to the scene.
    for (Node* n : scene->getChildren())
        EXPECT_LE(static_cast<ParticleSystem*>(n)->getParticleCount(), (size_t)ParticleSystem::kMaxParticles);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("many.plist"), std::string::npos) << logs[0];
    std::filesystem::remove_all(dir);
}

TEST_F(NodesTest, ProgressBarFilledRect) {
    Sprite* s = Sprite::create();
    s->setContentSize({200, 40});
    ProgressTimer* pt = ProgressTimer::create(s);
    pt->setType(ProgressTimer::Type::Bar);
    struct Case {
        const char* name;
        Vec2 mid, rate;
        float pct;
        Rect want;
    };
    // The rate says how far each axis shrinks with the percentage, and the midpoint says where the
    // remaining part sits. For the right to left row, the width is 200 * 0.25 = 50 and the left
    // edge is (200 - 50) * 1 = 150. From the centre at half, the width is 100 and the edge (200 -
    // 100) * 0.5 = 50. An axis with rate 0 keeps its full size.
    const Case cases[] = {
        {"left to right, half", {0, 0}, {1, 0}, 50, {0, 0, 100, 40}},
        {"left to right, full", {0, 0}, {1, 0}, 100, {0, 0, 200, 40}},
        {"right to left, quarter", {1, 0}, {1, 0}, 25, {150, 0, 50, 40}},
        {"bottom up, half", {0.5f, 0}, {0, 1}, 50, {0, 0, 200, 20}},
        {"from the centre", {0.5f, 0.5f}, {1, 0}, 50, {50, 0, 100, 40}},
        {"empty", {0, 0}, {1, 0}, 0, {0, 0, 0, 40}},
        {"over 100 clamps", {0, 0}, {1, 0}, 250, {0, 0, 200, 40}},
        {"under 0 clamps", {0, 0}, {1, 0}, -5, {0, 0, 0, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pt->setMidpoint(c.mid);
        pt->setBarChangeRate(c.rate);
        pt->setPercentage(c.pct);
        EXPECT_GE(pt->getPercentage(), 0);
        EXPECT_LE(pt->getPercentage(), 100);
        Rect r = pt->getFilledRect();
        EXPECT_NEAR(r.origin.x, c.want.origin.x, 1e-3);
        EXPECT_NEAR(r.origin.y, c.want.origin.y, 1e-3);
        EXPECT_NEAR(r.size.width, c.want.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.want.size.height, 1e-3);
    }
    // A progress action ends exactly on its value and never leaves the range.
    scene->addChild(pt);
    pt->setPercentage(0);
    // The second action aims at 120 on purpose: the value has to stay at 100 while it runs and
    // after it ends.
    pt->runAction(Sequence::create(ProgressTo::create(0.2f, 100), ProgressFromTo::create(0.1f, 100, 120)));
    frames(12);
    EXPECT_EQ(pt->getPercentage(), 100);
    frames(6);
    EXPECT_EQ(pt->getPercentage(), 100);
}

TEST_F(NodesTest, RenderTextureRecordsTargetWork) {
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    rt->setPosition(100, 100);
    scene->addChild(rt);
    DrawNode* brush = DrawNode::create();
    brush->drawDot({0, 0}, 4, {1, 0, 0, 1});
    brush->setPosition(10, 10);
    // The brush is never added to a parent, so the test holds its own reference until the release
    // below.
    brush->retain();
    rt->clear({255, 255, 255, 0});
    rt->begin();
    rt->drawNode(brush);
    // Moving the brush between the two draws shows that its position is taken at the call: the
    // first command is still found at x = 10 after the brush has gone to 20.
    brush->setPosition(20, 10);
    rt->drawNode(brush);
    rt->end();
    EXPECT_EQ(rt->getStrokeCount(), 2u);
    DrawList dl;
    director()->draw(dl);
    // The clear is one operation, and the two draws between begin and end share the second.
    ASSERT_EQ(dl.targetOps.size(), 2u);
    EXPECT_TRUE(dl.targetOps[0].clear);
    EXPECT_EQ(dl.targetOps[1].cmds.size(), 2u);
    EXPECT_EQ(dl.targetOps[1].targetId, rt->getId());
    // The dot is in target coordinates: around (10, 10).
    EXPECT_NEAR(dl.targetOps[1].cmds[0].verts[0].x, 10, 1e-3);
    // In the scene itself the texture is a single command that refers to the target by its id, so
    // the target work has to be done before it is drawn.
    ASSERT_EQ(dl.cmds.size(), 1u);
    EXPECT_EQ(dl.cmds[0].kind, TexKind::Target);
    EXPECT_EQ(dl.cmds[0].key, std::to_string(rt->getId()));
    director()->draw(dl);
    EXPECT_TRUE(dl.targetOps.empty());   // taken once
    brush->release();

    NullRenderer r;
    EXPECT_FALSE(rt->saveToFile("x.png"));   // no renderer yet
    setActiveRenderer(&r);
    // A renderer is now set, so the refusal comes from the name that climbs out of the directory.
    EXPECT_FALSE(rt->saveToFile("../x.png"));
    rt->saveToFile("x.png");
    // The renderer lives on the stack, so the global pointer must be reset before the test
    // returns.
    setActiveRenderer(nullptr);
}

// A clip rectangle rides on every piece of work drawn after it is set, until it is taken off;
// a clear drops the texture's work it would wipe.
TEST_F(NodesTest, RenderTextureClipsItsDrawsAndAClearDropsWorkItWipes) {
    RenderTexture* rt = RenderTexture::create(64, 32);
    scene->addChild(rt);
    DrawNode* brush = DrawNode::create();
    brush->drawDot({0, 0}, 4, {1, 0, 0, 1});
    brush->retain();
    rt->drawNode(brush);
    rt->drawNode(brush);
    rt->clear();
    // Two draws and a clear leave one operation, as the clear makes the draws before it pointless.
    ASSERT_EQ(rt->pendingOps().size(), 1u);
    EXPECT_TRUE(rt->pendingOps()[0].clear);

    const Rect area(4, 6, 20, 10);
    rt->setClipRect(area);
    rt->begin();
    rt->drawNode(brush);
    rt->clear({255, 255, 255, 0});   // mid-drawing: the drawing goes on clipped after it
    rt->drawNode(brush);
    rt->clearClipRect();             // mid-drawing too: what follows is not clipped
    rt->drawNode(brush);
    rt->end();
    DrawList dl;
    director()->draw(dl);
    // Of the three draws, the first is wiped by the clear inside the drawing, which also replaces
    // the earlier pending clear. What remains is the clear with its new colour, one clipped draw
    // and one unclipped draw. The last two cannot share an operation because the clip belongs to
    // the operation as a whole.
    ASSERT_EQ(dl.targetOps.size(), 3u);
    EXPECT_TRUE(dl.targetOps[0].clear);
    EXPECT_EQ(dl.targetOps[0].clearColor, (Color4B{255, 255, 255, 0}));
    EXPECT_TRUE(dl.targetOps[1].clip);
    EXPECT_EQ(dl.targetOps[1].clipRect, area);
    EXPECT_EQ(dl.targetOps[1].cmds.size(), 1u);
    EXPECT_FALSE(dl.targetOps[2].clip);
    EXPECT_EQ(dl.targetOps[2].cmds.size(), 1u);
    brush->release();
}

TEST_F(NodesTest, LabelsMeasureAndDraw) {
    Label* l = Label::createWithTTF("Hello", "fonts/none.ttf", 20);
    ASSERT_NE(l, nullptr);
    EXPECT_GT(l->getContentSize().width, 0);
    float w5 = l->getContentSize().width;
    l->setString("Hello there");
    EXPECT_GT(l->getContentSize().width, w5);
    // Gives 10 units per character and a height of 30 whatever the font, so "abc" must measure 30
    // x 30.
    struct Fixed : TextMeasurer {
        Size measure(const std::string&, float, const std::string& t) override { return Size(t.size() * 10.f, 30); }
    } fixed;
    TextMeasurer::set(&fixed);
    l->setString("abc");
    EXPECT_EQ(l->getContentSize(), Size(30, 30));
    // The measurer is a local object, so it is taken out before it goes out of scope.
    TextMeasurer::set(nullptr);
    scene->addChild(l);
    DrawList dl;
    director()->draw(dl);
    ASSERT_EQ(dl.cmds.size(), 1u);
    EXPECT_EQ(dl.cmds[0].kind, TexKind::Text);
    EXPECT_EQ(dl.cmds[0].text, "abc");
    EXPECT_EQ(dl.cmds[0].fontSize, 20);
}

TEST_F(NodesTest, DumpDescribesTheTree) {
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Sprite* s = Sprite::create("engine_tiny_3x5.png");
    s->setPosition(10, 20);
    s->setTag(4);
    s->setScale(2, 3);
    layer->addChild(s, 2);
    s->runAction(RepeatForever::create(RotateBy::create(1, 1)));
    // The identity mapping leaves the box in scene coordinates.
    nlohmann::json j = dumpNode(scene, [](const Vec2& p) { return p; });
    EXPECT_EQ(j["type"], "Scene");
    ASSERT_EQ(j["children"].size(), 1u);
    const auto& js = j["children"][0]["children"][0];
    EXPECT_EQ(js["type"], "Sprite");
    EXPECT_EQ(js["image"], "engine_tiny_3x5.png");
    EXPECT_EQ(js["tag"], 4);
    EXPECT_EQ(js["z"], 2);
    EXPECT_EQ(js["x"], 10);
    EXPECT_EQ(js["scale"], nlohmann::json({2, 3}));
    EXPECT_EQ(js["actions"], 1);
    EXPECT_EQ(js["visible"], true);
    // The box is left, bottom, width and height. The 3 x 5 image scaled by 2 and 3 is 6 x 15,
    // centred on (10, 20), so it starts at 10 - 3 = 7 and 20 - 7.5 = 12.5. No frame has run, so
    // the rotation action has not turned it yet.
    auto box = js["box"];
    EXPECT_NEAR(box[0].get<double>(), 7, 1e-4);
    EXPECT_NEAR(box[1].get<double>(), 12.5, 1e-4);
    EXPECT_NEAR(box[2].get<double>(), 6, 1e-4);
    EXPECT_NEAR(box[3].get<double>(), 15, 1e-4);
}

}  // namespace

// A scroll view draws only what lies inside its box: an upright picture is cut with its texture,
// a turned one into triangles inside the box, one beyond the box not at all.
TEST_F(NodesTest, ScrollViewClipsWhatLiesOutsideIt) {
    auto* sv = ui::ScrollView::create();
    sv->setContentSize({100, 100});
    sv->setInnerContainerSize({400, 100});
    scene->addChild(sv);
    auto add = [&](Vec2 pos, float rot) {
        Sprite* s = Sprite::create("engine_tiny_7x2.jpg");
        s->setScale(20);   // 140 x 40
        s->setPosition(pos);
        s->setRotation(rot);
        sv->addChild(s);
    };
    add({100, 50}, 0);    // x 30..170: cut at 100, half its texture
    add({60, 20}, 45);    // turned, reaching out at the bottom and the left
    add({300, 50}, 0);    // beyond the view
    DrawList dl;
    director()->draw(dl);
    // A picture wholly outside still leaves its command, just without vertices, so the indices
    // below follow the order of adding.
    ASSERT_EQ(dl.cmds.size(), 3u);
    const auto& up = dl.cmds[0].verts;
    ASSERT_EQ(up.size(), 6u);   // still one quad
    float minX = 1e9f, maxX = -1e9f, maxU = 0;
    for (const Vertex& v : up) minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), maxU = std::max(maxU, v.u);
    EXPECT_NEAR(minX, 30, 1e-3);
    EXPECT_NEAR(maxX, 100, 1e-3);
    // The visible part is 100 - 30 = 70 of 140 units, so the texture coordinate has to stop at
    // 0.5. Cutting the positions alone would squeeze the whole picture into half the width.
    EXPECT_NEAR(maxU, 0.5f, 1e-3);
    ASSERT_FALSE(dl.cmds[1].verts.empty());
    // Turned by 45 degrees the picture spans about 63.6 to either side of its centre, so uncut it
    // would reach x = -3.6 and y = -43.6. The small tolerance allows for rounding at the cut.
    for (const Vertex& v : dl.cmds[1].verts) {
        EXPECT_GE(v.x, -1e-3);
        EXPECT_GE(v.y, -1e-3);
    }
    EXPECT_TRUE(dl.cmds[2].verts.empty());
    sv->setClippingEnabled(false);
    // The same list is filled anew, not appended to: index 2 is again the third picture, now with
    // its full quad.
    director()->draw(dl);
    EXPECT_EQ(dl.cmds[2].verts.size(), 6u);
}
