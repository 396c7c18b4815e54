// Scene objects, components, references and transforms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/engine.h"
#include "engine/ui.h"
#include "tests/world.h"

using namespace engine;
using testing_world::World;

namespace {

// Records the lifecycle calls it receives, in order, into a shared log.
class Probe : public Behaviour<Probe> {
public:
    static constexpr const char* kTypeName = "Probe";
    // While this is null, Note drops the call, so a probe can be attached before a test hands over
    // its log. The probe does not own the log, which must outlive it because OnDestroy still
    // writes there.
    std::vector<std::string>* calls = nullptr;
    // Prefixes each entry, giving "p:Awake" by default; a test with several probes changes it to
    // tell their entries apart.
    std::string label = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnSceneLoaded(std::string_view s) override { Note("OnSceneLoaded " + std::string(s)); }
    // Returning false for an unknown operation is part of the contract: SendMessage passes it on,
    // and the "Nope" case depends on that.
    bool Invoke(std::string_view op) override {
        if (op != "Ping") return false;
        Note("Ping");
        return true;
    }

private:
    void Note(const std::string& what) {
        if (calls) calls->push_back(label + ":" + what);
    }
};

// Drops a gem when destroyed; during a scene unload the drop must not leak into the next scene.
class Dropper : public Behaviour<Dropper> {
public:
    static constexpr const char* kTypeName = "Dropper";
    // Creates an object in the middle of teardown, the moment at which a scene load could mistake
    // it for part of the incoming scene.
    void OnDestroy() override { Engine::Current().CreateObject("Dropped gem"); }
};

World Bare() { return World(World::Options{.content = false}); }

TEST(Objects, LifecycleRunsInFrameOrderAndAwakeWaitsForFieldsToBeSet) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    auto* p = w.Create("a")->AddComponent<Probe>();
    p->calls = &calls;  // set after AddComponent: Awake has not run yet
    w.Step();           // 1/60 s: no physics step yet
    EXPECT_EQ(calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
    calls.clear();
    // Two frames add up to about 0.033 s, which covers one step of 0.02 s but not two, so
    // FixedUpdate appears once. It comes ahead of Update, and the start-up calls do not repeat.
    w.Step();  // 2/60 s crosses the first 0.02 s physics step
    EXPECT_EQ(calls, (std::vector<std::string>{"p:FixedUpdate", "p:Update", "p:LateUpdate"}));
}

TEST(Objects, FixedStepsRunFiftyTimesPerSecondAndStopAtTimeScaleZero) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    auto* p = w.Create("a")->AddComponent<Probe>();
    p->calls = &calls;
    // One second is 60 frames of 1/60 s and 50 physics steps of 0.02 s, so some frames run no
    // physics step at all.
    w.StepSeconds(1.0);
    // Captures the log by reference, so the same lambda counts afresh after the log is cleared.
    auto count = [&](const std::string& what) { return std::count(calls.begin(), calls.end(), "p:" + what); };
    EXPECT_EQ(count("FixedUpdate"), 50);
    EXPECT_EQ(count("Update"), 60);
    calls.clear();
    w->clock().timeScale = 0;
    // With a time scale of zero nothing is added to the game time, so the later comparison can be
    // exact rather than approximate.
    const double t = w->clock().time;
    w.StepSeconds(1.0);
    EXPECT_EQ(count("FixedUpdate"), 0);
    EXPECT_EQ(count("Update"), 60);  // the UI and menus go on
    EXPECT_EQ(w->clock().time, t);
}

TEST(Objects, RefReadsNullOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
    World w = Bare();
    GameObject* g = w.Create("target");
    auto* p = g->AddComponent<Probe>();
    Ref<GameObject> ref(g);
    Ref<Probe> pref(p);
    Destroy(g);
    EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
    w.Step();
    EXPECT_FALSE(ref);
    // The handle to the component must go null as well, although only its object was passed to
    // Destroy.
    EXPECT_FALSE(pref);
    EXPECT_EQ(ref.get(), nullptr);
    // A new object may reuse the slot; the old handle must still read null.
    GameObject* again = w.Create("again");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(again));
}

TEST(Objects, DelayedDestroyAndChildrenGoWithTheirParent) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    GameObject* parent = w.Create("parent");
    GameObject* child = w.Create("child", parent);
    auto* pc = child->AddComponent<Probe>();
    pc->calls = &calls;
    pc->label = "child";
    Ref<GameObject> childRef(child);
    // The two waits bracket the deadline: after 0.45 s the child must still be there, and after
    // 0.55 s in total it must be gone.
    Destroy(parent, 0.5f);
    w.StepSeconds(0.45);
    EXPECT_TRUE(childRef);
    w.StepSeconds(0.1);
    EXPECT_FALSE(childRef);
    // Checks that the child's components get their OnDestroy, not merely that the handle goes
    // null.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "child:OnDestroy"), calls.end());
}

TEST(Objects, InstantiateCopiesATemplateTreeUnderTheCloneName) {
    World w = Bare();
    GameObject* t = w->CreateTemplate("Gem");
    t->tag = "Item";
    auto* tp = t->AddComponent<Probe>();
    tp->label = "copied";
    // Gives the template a child, so the test shows that Instantiate copies the whole tree and not
    // just the root.
    w->CreateTemplate("Sparkle", t);
    EXPECT_EQ(w->Find("Gem"), nullptr) << "templates are never found";

    GameObject* c = w->Instantiate(*t, {1, 2, 3}, {0, 90, 0});
    EXPECT_EQ(c->name, "Gem(Clone)");
    EXPECT_EQ(c->tag, "Item");
    EXPECT_EQ(c->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(c->transform().yaw(), 90.f);
    ASSERT_EQ(c->children().size(), 1u);
    EXPECT_EQ(c->children()[0]->name, "Sparkle");
    // The label set on the template's probe must carry over, while the check after this one
    // requires the clone to have a component of its own. Without that, changing a clone would
    // change the template.
    EXPECT_EQ(c->GetComponent<Probe>()->label, "copied");
    EXPECT_NE(c->GetComponent<Probe>(), tp);
    EXPECT_EQ(w->Find("Gem(Clone)"), c);
}

TEST(Objects, FindSkipsInactiveObjectsAndSearchesByTagAndType) {
    World w = Bare();
    GameObject* a = w.Create("Enemy A");
    a->tag = "Enemy";
    GameObject* b = w.Create("Enemy B");
    b->tag = "Enemy";
    b->AddComponent<Probe>();
    b->SetActive(false);
    EXPECT_EQ(w->Find("Enemy B"), nullptr);
    EXPECT_EQ(w->FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(w->FindObjectOfType<Probe>(), nullptr);
    // Passing true makes the search include inactive objects; the default, checked just before,
    // leaves them out.
    EXPECT_NE(w->FindObjectOfType<Probe>(true), nullptr);
    b->SetActive(true);
    EXPECT_EQ(w->Find("Enemy B"), b);
}

TEST(Objects, ActivationWakesLateAndDeactivationDisables) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    GameObject* g = w.Create("ComboManager");
    g->SetActive(false);
    // Added while the object is inactive, so waking is held back until activation, however many
    // frames pass in between.
    auto* p = g->AddComponent<Probe>();
    p->calls = &calls;
    w.Step(3);
    EXPECT_TRUE(calls.empty()) << "an inactive object's components do not wake";
    g->SetActive(true);
    // No frame runs between SetActive and this check, so Awake and OnEnable have to happen inside
    // the call itself. Start is left for the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    w.Step();
    // Index 2 is the first entry after Awake and OnEnable, so Start must come before any update.
    EXPECT_EQ(calls[2], "p:Start");
    calls.clear();
    g->SetActive(false);
    // OnDisable is also reported inside the call, and OnDestroy must not follow because the object
    // still exists.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:OnDisable"}));
}

TEST(Objects, SendMessageCallsNamedOperations) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    GameObject* g = w.Create("a");
    g->AddComponent<Probe>()->calls = &calls;
    w->FlushAwake();
    EXPECT_TRUE(g->SendMessage("Ping"));
    EXPECT_FALSE(g->SendMessage("Nope"));
    // The rejected "Nope" must leave no entry behind, so "p:Ping" is still the last one.
    EXPECT_EQ(calls.back(), "p:Ping");
}

TEST(Transforms, YawIsKeptExactlyAndNormalised) {
    World w = Bare();
    Transform& t = w.Create("model")->transform();
    struct Case { float set; float expect; };
    // Angles wrap into the range from 0 up to but not including 360: -90 becomes 270, 450 becomes
    // 90 and 360 becomes 0. The results are compared exactly, so a yaw that picked up rounding on
    // the way through a rotation would fail.
    for (Case c : {Case{90, 90}, Case{90 + 180, 270}, Case{270 - 180, 90}, Case{-90, 270}, Case{450, 90}, Case{360, 0}}) {
        t.SetYaw(c.set);
        EXPECT_EQ(t.yaw(), c.expect) << "set " << c.set;
    }
}

TEST(Transforms, WorldValuesGoThroughParentsAndSetParentCanKeepThem) {
    World w = Bare();
    GameObject* body = w.Create("body");
    body->transform().localPosition = {10, 0, 2};
    body->transform().SetYaw(90);
    GameObject* model = w.Create("model");
    model->transform().localPosition = {11, 1, 2};
    model->transform().SetYaw(270);
    // True keeps the world position and yaw, so the local values must be recomputed against the
    // body. With the body at yaw 90 and the model at 270, the local yaw becomes 270 - 90 = 180.
    model->transform().SetParent(&body->transform(), true);
    EXPECT_NEAR(model->transform().position().x, 11, 1e-5);
    EXPECT_NEAR(model->transform().position().y, 1, 1e-5);
    EXPECT_EQ(model->transform().yaw(), 270.f);
    EXPECT_EQ(model->transform().localYaw(), 180.f);
    // Writes the field directly, without a setter, and the child must still follow: its world x
    // goes from 11 to 16.
    body->transform().localPosition.x += 5;
    EXPECT_NEAR(model->transform().position().x, 16, 1e-5);

    GameObject* ui = w.Create("popup");
    ui->transform().localPosition = {3, 4, 0};
    // False keeps the local values instead, so the popup's world placement now depends on the
    // body.
    ui->transform().SetParent(&body->transform(), false);
    EXPECT_EQ(ui->transform().localPosition, glm::vec3(3, 4, 0)) << "local layout kept as it is";
    EXPECT_EQ(body->transform().Find("popup"), &ui->transform());
}

TEST(Scenes, LoadReplacesTheSceneButKeepsPersistentObjectsAndDropsObjectsMadeWhileUnloading) {
    std::vector<std::string> calls;  // outlives the world, whose teardown still reports
    World w = Bare();
    // The callback builds the scene each time it is loaded, and the number is what
    // activeSceneIndex reports for it. It captures the log by reference, so the log must outlive
    // the world.
    w->scenes().Register("A", 0, [&](Engine& e) {
        GameObject* keep = e.CreateObject("Keeper");
        keep->AddComponent<Probe>()->calls = &calls;
        e.DontDestroyOnLoad(keep);
        // This object's OnDestroy creates "Dropped gem" while A is being unloaded; the gem must
        // not be found once B is active.
        e.CreateObject("Enemy")->AddComponent<Dropper>();
    });
    w->scenes().Register("B", 1, [](Engine& e) { e.CreateObject("B thing"); });
    ASSERT_TRUE(w.LoadNow("A"));
    // Discards the entries from loading A, so what is found later can only come from the switch to
    // B.
    calls.clear();
    EXPECT_TRUE(w->LoadScene("B"));
    EXPECT_NE(w->Find("Enemy"), nullptr) << "the load waits for the end of the frame";
    w.Step();
    EXPECT_EQ(w->activeSceneName(), "B");
    EXPECT_EQ(w->activeSceneIndex(), 1);
    EXPECT_NE(w->Find("Keeper"), nullptr);
    EXPECT_EQ(w->Find("Enemy"), nullptr);
    EXPECT_EQ(w->Find("Dropped gem"), nullptr);
    EXPECT_NE(w->Find("B thing"), nullptr);
    // The persistent object is not rebuilt, yet its components must still be told that a new scene
    // has arrived.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "p:OnSceneLoaded B"), calls.end());
    // An unregistered name is refused at once through the return value.
    EXPECT_FALSE(w->LoadScene("Nowhere"));
}

TEST(Scenes, ALoadedSceneHasStartedBeforeTheFrameThatLoadedItEnds) {
    // The load frame is the first one drawn of the new scene, and the next frame's input
    // (a click) meets it: its start-up must already have run, once, and nothing else yet.
    std::vector<std::string> calls;
    World w = Bare();
    w->scenes().Register("A", 0, [](Engine&) {});
    w->scenes().Register("B", 1, [&](Engine& e) { e.CreateObject("b")->AddComponent<Probe>()->calls = &calls; });
    w->scenes().Register("C", 2, [&](Engine& e) {
        auto* p = e.CreateObject("c")->AddComponent<Probe>();
        p->calls = &calls;
        p->label = "c";
    });
    ASSERT_TRUE(w.LoadNow("A"));
    w->LoadScene("B");
    w.Step();
    // Fixes the order inside the load frame: OnSceneLoaded comes after OnEnable but before Start,
    // and no Update runs until the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:OnSceneLoaded B", "p:Start"}));
    calls.clear();
    w.Step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "p:Start"), 0) << "Start runs once";
    EXPECT_NE(std::find(calls.begin(), calls.end(), "p:Update"), calls.end());
    calls.clear();
    w->LoadSceneAsync("C");  // a background load ends the same way
    // The limit of 20 frames turns a load that never finishes into a failed check rather than a
    // hang. The loop stops right after the frame that switched scenes, so the log ends with that
    // frame's calls.
    for (int i = 0; i < 20 && w->activeSceneName() != "C"; ++i) w.Step();
    ASSERT_EQ(w->activeSceneName(), "C");
    EXPECT_EQ(calls.back(), "c:Start");
}

TEST(Scenes, BackgroundLoadReportsProgressThenLoads) {
    World w = Bare();
    w->scenes().Register("A", 0, [](Engine&) {});
    w->scenes().Register("B", 1, [](Engine&) {});
    w.LoadNow("A");
    // The pointer is read again after the load has completed, so the engine must keep this record
    // alive beyond that point.
    const AsyncLoad* load = w->LoadSceneAsync("B");
    ASSERT_NE(load, nullptr);
    // Starts below zero so that a first progress reading of 0 passes; after that, progress may
    // stand still but never go back.
    float last = -1;
    int frames = 0;
    while (!load->isDone && frames < 100) {
        EXPECT_GE(load->progress, last);
        last = load->progress;
        w.Step();
        ++frames;
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.f);
    EXPECT_EQ(w->activeSceneName(), "B");
}

TEST(Engine, RandomRangesExcludeTheUpperIntegerAndIncludeBothFloatEnds) {
    RandomState r(7);
    bool sawMin = false, sawMax = false;
    // The integer range can give only 2, 3 or 4, so over 5000 draws the chance of missing either
    // end is negligible.
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        sawMin |= v == 2;
        sawMax |= v == 4;
        float f = r.Range(0.5f, 0.75f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 0.75f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty integer range gives its lower bound rather than failing.
    EXPECT_EQ(r.Range(3, 3), 3);
    // Equal seeds must give equal sequences, which keeps seeded runs repeatable.
    RandomState a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Next(), b.Next());
}

TEST(Engine, InputEdgesLastOneFrame) {
    InputState in;
    in.BeginFrame();
    in.PressKey("j");
    // Typed text is fed separately from the key press: the press drives the GetKey queries, and
    // this drives inputString.
    in.TypeText("j");
    in.PressButton("Punch");
    EXPECT_TRUE(in.GetKeyDown("j"));
    EXPECT_TRUE(in.GetKey("j"));
    EXPECT_EQ(in.inputString(), "j");
    EXPECT_TRUE(in.GetButtonDown("Punch"));
    // A new frame clears the down edge and the typed text, but the key stays held until
    // ReleaseKey.
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown("j"));
    EXPECT_TRUE(in.GetKey("j"));
    EXPECT_EQ(in.inputString(), "");
    in.ReleaseKey("j");
    EXPECT_TRUE(in.GetKeyUp("j"));
    in.SetAxis("MHorizontal", 3.f);
    // Axis values are limited, so 3 reads as 1; an axis that was never set reads as 0.
    EXPECT_EQ(in.GetAxisRaw("MHorizontal"), 1.f);
    EXPECT_EQ(in.GetAxisRaw("Unknown"), 0.f);
}

}  // namespace

namespace {

TEST(Engine, UnknownResourcesReadNullAndWarnOncePerPath) {
    World w = World(World::Options{.content = false});
    // Discards whatever has been logged so far, so the counts below concern only the loads in this
    // test.
    w.TakeLog();
    GameObject* t = w->CreateTemplate("Gem");
    w->resources().AddTemplate("Prefabs/Item/Gem", t);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Item/Gem"), t);
    EXPECT_EQ(Resources::LoadClip("Sound/Nope"), nullptr);
    // The repeated load is deliberate: both calls return null, but only the first may write a
    // warning.
    EXPECT_EQ(Resources::LoadClip("Sound/Nope"), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Images/Nope"), nullptr);
    auto lines = w.TakeLog();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Sound/Nope") != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Images/Nope") != std::string::npos; }), 1);
}

}  // namespace

namespace {

TEST(Objects, ReparentingUnderAnInactiveParentDeactivatesTheSubtree) {
    // Declared before the world so that it is destroyed after it, since the probe can still write
    // during teardown.
    std::vector<std::string> calls;
    World w = World(World::Options{.content = false});
    GameObject* hidden = w.Create("hidden");
    hidden->SetActive(false);
    GameObject* model = w.Create("model");
    GameObject* part = w.Create("part", model);
    part->AddComponent<Probe>()->calls = &calls;
    w.Step();
    ASSERT_TRUE(part->activeInHierarchy());
    // The model's own active state is not touched; it and its part go inactive only because an
    // ancestor is. That is why moving back to the root is enough to reactivate them, with no
    // SetActive call.
    model->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(part->activeInHierarchy());
    EXPECT_EQ(w->Find("part"), nullptr);
    // No frame has run since SetParent, so the components must be told within that call.
    EXPECT_EQ(calls.back(), "p:OnDisable");
    model->transform().SetParent(nullptr);
    EXPECT_TRUE(part->activeInHierarchy());
    // The part has already woken once, so returning ends with OnEnable and not with a second Awake
    // or Start.
    EXPECT_EQ(calls.back(), "p:OnEnable");
    // The last argument is the parent of the copy. The check looks at the copied child, so the
    // inactive state has to reach below the copy's root.
    GameObject* copy = w->Instantiate(*model, {0, 0, 0}, {0, 0, 0}, hidden);
    EXPECT_FALSE(copy->children()[0]->activeInHierarchy()) << "a copy made under an inactive parent starts inactive";
}

}  // namespace

namespace {

// A base class with no per-frame work and a subclass that adds it without deriving Behaviour again.
class Quiet : public Behaviour<Quiet> {
public:
    static constexpr const char* kTypeName = "Quiet";
    std::vector<std::string>* calls = nullptr;
    std::string label;
};
class Chatty : public Quiet {
public:
    Component* silence = nullptr;  // switched off from this Update, before its turn
    void Update() override {
        if (calls) calls->push_back(label);
        // Clears the flag directly in the middle of the update pass, so the engine must check it
        // when each component's turn comes and not only when the pass begins.
        if (silence) silence->enabled = false;
    }
    // The base is Behaviour<Quiet>, which is given Quiet as its type, so the subclass supplies its
    // own Clone to be copied as a whole Chatty. The copy shares the log and silence pointers.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Chatty>(*this); }
};

Chatty* AddChatty(GameObject* g, std::vector<std::string>& calls, std::string label) {
    auto* c = g->AddComponent<Chatty>();
    c->calls = &calls;
    c->label = std::move(label);
    return c;
}

}  // namespace

// Only components that override a callback are visited, but in the order of a walk over every
// object: creation order, then each object's component list, whenever each one started.
TEST(Objects, UpdatesFollowCreationOrderWhateverOrderComponentsStartedIn) {
    std::vector<std::string> calls;
    World w = Bare();
    GameObject* a = w.Create("a");
    GameObject* b = w.Create("b");
    GameObject* c = w.Create("c");
    // Has no Update, so it must add nothing to the log and must not disturb the component listed
    // after it on the same object.
    a->AddComponent<Quiet>();
    AddChatty(a, calls, "a1");
    AddChatty(b, calls, "b");
    AddChatty(c, calls, "c");
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "c"})) << "a subclass's Update must be called";

    calls.clear();
    AddChatty(a, calls, "a2");  // starts after the others, runs before b and c
    Destroy(b);
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b", "c"})) << "b goes at the end of the frame";
    calls.clear();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c"}));

    calls.clear();
    // The first Chatty on a is a1, which runs before c, so c loses its turn in this very pass.
    a->GetComponents<Chatty>()[0]->silence = c->GetComponent<Chatty>();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2"})) << "disabled during the pass, before its turn";
    calls.clear();
    // Undoes the previous case first, so that only the object's inactive state can keep c quiet in
    // the next frame.
    c->GetComponent<Chatty>()->enabled = true;
    a->GetComponents<Chatty>()[0]->silence = nullptr;
    c->SetActive(false);
    w.Step();
    c->SetActive(true);
    w.Step();
    // The log is not cleared between the two frames: the first gives a1 and a2 while c is
    // inactive, and the second gives a1, a2 and c, with c back in its old place.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "a1", "a2", "c"}));
}

// A lazily painted image is listed from the start, painted on its first load only, and shared after.
TEST(Engine, LazyImagesArePaintedOnceWhenFirstLoaded) {
    World w = World(World::Options{.content = false});
    // Counts how often the painter runs. It must stay at 0 through registration and the Has and
    // Paths queries, then reach 1 and stay there after two loads.
    int painted = 0;
    w->resources().AddSprite("Images/Gem", ResourceStore::SpritePainter([&] {
        ++painted;
        auto s = std::make_shared<Sprite>();
        s->width = s->height = 1;
        s->rgba = {1, 2, 3, 4};
        return std::shared_ptr<const Sprite>(s);
    }));
    w->resources().AddSprite("Images/Nothing", ResourceStore::SpritePainter([] { return std::shared_ptr<const Sprite>(); }));
    EXPECT_TRUE(w->resources().Has("Images/Gem"));
    EXPECT_TRUE(w->resources().Paths().count("Images/Gem"));
    EXPECT_EQ(painted, 0);
    auto first = Resources::LoadSprite("Images/Gem");
    auto second = Resources::LoadSprite("Images/Gem");
    ASSERT_NE(first, nullptr);
    // Compares pointers, not pixels: both loads must hand out the same image.
    EXPECT_EQ(first, second);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(Resources::LoadSprite("Images/Nothing"), nullptr) << "a painter that gives nothing reads as missing";
}

// World matrices are kept between reads; every kind of change up the chain must still show, and
// the matrix must be exactly the product made child first.
TEST(Transforms, KeptWorldMatricesFollowEveryChangeUpTheChain) {
    World w = Bare();
    GameObject* a = w.Create("a");
    GameObject* b = w.Create("b", a);
    GameObject* c = w.Create("c", b);
    GameObject* other = w.Create("other");
    // Placed away from the origin so that moving c under it gives a different world matrix, and
    // one left over from the old parent would show.
    other->transform().localPosition = {0, 0, 7};
    // Recomputes the matrix without using any kept result. For c under b under a it forms a * (b *
    // c); grouping it as (a * b) * c can round differently, and the comparison below is bit for
    // bit.
    auto product = [](const GameObject* g) {
        glm::mat4 m = g->transform().LocalMatrix();
        for (const GameObject* p = g->parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
        return m;
    };
    // The changes add up, each starting from the state the previous one left, so their order
    // matters: "the new parent moves" tests something only because c was attached to other in the
    // row before.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"root position written directly", [&] { a->transform().localPosition.x = 3.5f; }},
        {"middle scale", [&] { b->transform().localScale = {2, 1, 0.5f}; }},
        {"root yaw", [&] { a->transform().SetLocalYaw(33); }},
        {"own pitch", [&] { c->transform().SetLocalEulerAngles({10, 20, 30}); }},
        {"a zero's sign", [&] { a->transform().localPosition.y = -0.f; }},
        {"new parent", [&] { c->transform().SetParent(&other->transform(), false); }},
        {"the new parent moves", [&] { other->transform().localPosition.z = -2; }},
        {"back to the root", [&] { c->transform().SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        (void)c->transform().WorldMatrix();  // kept
        // The matrix was read just before this, so a kept copy exists and the change has to
        // invalidate it.
        change();
        const glm::mat4 expected = product(c);
        const glm::mat4 kept = c->transform().WorldMatrix();
        // Compares bytes because == treats 0 and -0 as equal, which would hide a stale matrix in
        // the "a zero's sign" case.
        EXPECT_EQ(std::memcmp(&expected, &kept, sizeof expected), 0);
        // Column 3 of a glm matrix holds the translation, so the position must agree exactly with
        // the matrix.
        EXPECT_EQ(c->transform().position(), glm::vec3(expected[3]));
    }
}
