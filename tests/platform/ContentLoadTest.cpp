// Scene data that is deep, out of range or malformed: each is one load error naming where it is.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/Fields.h"

using namespace platform;
using nlohmann::json;

namespace {

// A probe component whose four fields cover the integer, float, list and reference conversions
// that the tests feed with bad values.
class Numbers : public Behaviour {
    PLATFORM_COMPONENT(Numbers, Behaviour)
public:
    int count = 0;
    float speed = 0;
    std::vector<int> list;
    Ref<GameObject> target;
    // The text passed with each member is its key in the scene data, and it returns in messages
    // behind the class name, as in "Numbers.count".
    void fields(Fields& f) override {
        Base::fields(f);
        f("count", count);
        f("speed", speed);
        f("list", list);
        f("target", target);
    }
};

// Registers Numbers before any content is built, since scenes name it by type. The helper runs
// many times per test program, so repeated registration has to be harmless. A top-level key in
// `extra` replaces the default one whole: new "layers" would drop layer 8.
std::shared_ptr<Content> project(const json& extra = json::object()) {
    ComponentRegistry::add<Numbers>();
    json p = {{"startScene", "S"}, {"scenes", {"S"}}, {"layers", {{"8", "Player"}}}};
    p.update(extra);
    return Content::fromProject(p);
}

// The message of the load error of building `scene`, or "" when it loads.
std::string sceneError(json scene) {
    // A fresh project per call, so one refused scene cannot influence the next case.
    auto c = project();
    try {
        // Adding and building share the try block, so a test sees the message whichever of the two
        // steps refuses the data.
        c->addSceneJson("S", std::move(scene));
        c->buildScene("S");
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

// Puts the fields on a Numbers component of object "R" in scene "S", which fixes the start of the
// expected messages.
std::string numbersError(const json& fields) {
    json component = {{"type", "Numbers"}};
    component.update(fields);
    return sceneError({{"objects", {{{"name", "R"}, {"components", {component}}}}}});
}

// Objects nested `depth` deep, each named "n".
json nestedObjects(int depth) {
    json leaf = {{"name", "n"}};
    // Builds from the innermost object outwards in a loop, so the helper itself needs no deep call
    // stack. Moving the leaf avoids copying the whole chain at each level. Depth 1 is the bare
    // leaf; depth 3 wraps it twice.
    for (int i = 1; i < depth; ++i) leaf = json{{"name", "n"}, {"children", json::array({std::move(leaf)})}};
    return leaf;
}

// The innermost empty array counts as a level: depth 1 gives [] and depth 3 gives [[[]]].
json nestedArrays(int depth) {
    json j = json::array();
    for (int i = 1; i < depth; ++i) j = json::array({std::move(j)});
    return j;
}

}  // namespace

TEST(ContentLoad, DeepObjectsAreOneErrorNamingFileAndObject) {
    // 256 levels is the deepest nesting that loads; 257 below is the first that fails.
    EXPECT_EQ(sceneError({{"objects", {nestedObjects(256)}}}), "");
    for (int depth : {257, 1000, 20000}) {
        SCOPED_TRACE(depth);
        const std::string e = sceneError({{"objects", {nestedObjects(depth)}}});
        EXPECT_EQ(e.find("scene S: object \"n/n/n/"), 0u) << e.substr(0, 200);
        // Two limits can be hit. Each object adds two levels of data, itself and its "children"
        // array, so 257 objects stay near 514 levels and break the object limit, while 1000
        // objects come to about 2000 and also pass the 1024 limit on raw data.
        EXPECT_TRUE(e.ends_with("...\", field \"children\": objects nest deeper than 256 levels") ||
                    e.ends_with("...\": the data nests deeper than 1024 levels"))
            << e.substr(e.size() - 120);
        // The full path of 257 one-letter names is 513 characters with its slashes, so this bound
        // holds only for a cut path.
        EXPECT_LT(e.size(), 250u) << "the object path is shown shortened";
    }
}

TEST(ContentLoad, DeepJsonIsOneErrorWithoutRecursion) {
    // In a field.
    EXPECT_EQ(numbersError({{"list", nestedArrays(64)}}), "scene S: object \"R\", field \"Numbers.list[0]\": expected an integer");
    // At 64 levels the list is walked and its first element refused for being an array. One level
    // more and the list is refused as a whole, so the message carries no index.
    EXPECT_EQ(numbersError({{"list", nestedArrays(65)}}),
              "scene S: object \"R\", field \"Numbers.list\": the value nests deeper than 64 levels");
    // A whole template and a whole scene, far deeper than any walk could go recursively.
    auto c = project();
    std::map<std::string, json> templates;
    templates["T"] = {{"name", "T"}, {"components", {{{"type", "Numbers"}, {"list", nestedArrays(300000)}}}}};
    try {
        c->addTemplatesJson(templates);
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), "template T: object \"T\": the data nests deeper than 1024 levels");
    }
    // The refused template must not stay behind half registered.
    EXPECT_EQ(c->findTemplate("T"), nullptr);
    // The object name is empty because the scene itself is the nested array and no object was
    // reached.
    EXPECT_EQ(sceneError(nestedArrays(300000)), "scene S: object \"\": the data nests deeper than 1024 levels");
    try {
        Content::fromProject({{"settings", {{"deep", nestedArrays(300000)}}}});
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
        EXPECT_EQ(std::string(e.what()), "project.json: object \"\": the data nests deeper than 1024 levels");
    }
}

TEST(ContentLoad, NumbersOutOfRangeOrNotWholeAreErrorsNamingTheField) {
    struct Case {
        json fields;
        std::string message;
    };
    const std::string at = "scene S: object \"R\", field \"Numbers.";
    // The integer cases sit one step outside the int range on both sides. The largest unsigned
    // 64-bit value would turn into -1, a valid count, if it were squeezed into a signed type. 1e39
    // is a fine double but exceeds the float maximum of about 3.4e38.
    const std::vector<Case> cases{
        {{{"count", json::parse("18446744073709551615")}}, at + "count\": integer out of range"},
        {{{"count", 2147483648LL}}, at + "count\": integer out of range"},
        {{{"count", -2147483649LL}}, at + "count\": integer out of range"},
        {{{"count", 2.5}}, at + "count\": expected an integer"},
        {{{"list", {1, json::parse("18446744073709551615")}}}, at + "list[1]\": integer out of range"},
        {{{"speed", json::parse("1e39")}}, at + "speed\": number out of range: 1e+39"},
        {{{"speed", json::parse("-1e300")}}, at + "speed\": number out of range: -1e+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        EXPECT_EQ(numbersError(c.fields), c.message);
    }
    // The largest int and a float just under the maximum still load, so the checks do not refuse
    // the edge itself.
    EXPECT_EQ(numbersError({{"count", 2147483647}, {"speed", 3.4e38}}), "");

    const std::string layer = "scene S: object \"R\", field \"layer\": a layer is a name or a whole number 0 to 31, not ";
    // 4294967304 is 2^32 + 8: cut to 32 bits it would pass as layer 8. The message quotes the
    // value exactly as written here.
    for (const char* bad : {"4294967304", "18446744073709551615", "-1", "32", "8.5", "true"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(sceneError({{"objects", {{{"name", "R"}, {"layer", json::parse(bad)}}}}}), layer + bad);
    }
    // A layer may be given by index or by name; project() calls layer 8 "Player".
    EXPECT_EQ(sceneError({{"objects", {{{"name", "R"}, {"layer", 8}}, {{"name", "Q"}, {"layer", "Player"}}}}}), "");
}

TEST(ContentLoad, ProjectNumbersOutOfRangeAreErrorsNamingTheKey) {
    struct Case {
        json project;
        std::string message;
    };
    // Layer keys are text, so the whole key has to be a number: "8abc" and " 8" would both read as
    // 8 in a lenient parser. 4294967296 is 2^32 and would wrap to 0. List positions count from
    // zero, hence ids[1] for the second entry.
    const std::vector<Case> cases{
        {{{"layers", {{"8abc", "Player"}}}}, "project.json: object \"\", field \"layers.8abc\": expected an index 0 to 31 naming a text"},
        {{{"layers", {{"4294967304", "Player"}}}},
         "project.json: object \"\", field \"layers.4294967304\": expected an index 0 to 31 naming a text"},
        {{{"layers", {{" 8", "Player"}}}}, "project.json: object \"\", field \"layers. 8\": expected an index 0 to 31 naming a text"},
        {{{"settings", {{"screenWidth", json::parse("18446744073709551615")}}}},
         "project.json: object \"\", field \"settings.screenWidth\": integer out of range: 18446744073709551615"},
        {{{"settings", {{"ads", {{"ids", {1, 4294967296LL}}}}}}},
         "project.json: object \"\", field \"settings.ads.ids[1]\": integer out of range: 4294967296"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project.dump());
        try {
            Content::fromProject(c.project);
            ADD_FAILURE() << "loaded";
        } catch (const LoadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(Content::fromProject({{"settings", {{"screenWidth", 960}, {"scale", 0.5}}}})->settings()["scale"], 0.5);
}

TEST(ContentLoad, BadReferencesSayWhatAReferenceMustBe) {
    const std::string must =
        "a reference must be {\"ref\": path}, {\"ref\": path, \"component\": class}, {\"template\": name} or null";
    // In turn: a path that is no text, an unknown extra key, a bare string in place of an object,
    // and a template name that is no text.
    for (const char* bad : {R"({"ref": 3})", R"({"ref": "R", "extra": 1})", R"("R")", R"({"template": 1})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(numbersError({{"target", json::parse(bad)}}), "scene S: object \"R\", field \"Numbers.target\": " + must);
    }
}

TEST(ContentLoad, QuotedDataIsShortenedAndEscaped) {
    // Ten million characters must not reach the log: the message keeps 77 and adds three dots, 80
    // in all.
    const std::string longName(10'000'000, 'x');
    const std::string e = sceneError({{"objects", {{{"name", "R"}, {"components", {{{"type", longName}}}}}}}});
    EXPECT_EQ(e, "scene S: object \"R\", field \"type\": unknown component type \"" + std::string(77, 'x') + "...\"");
    // The explicit length of 5 keeps the zero byte and the "c" behind it; built from the literal
    // alone, the name would end at "b".
    const std::string key = sceneError({{"objects", {{{"name", std::string("a\nb\0c", 5)}, {"bogus\t", 1}}}}});
    EXPECT_EQ(key, "scene S: object \"a\\nb\\x00c\", field \"bogus\\t\": unknown key");
}

TEST(ContentLoad, TextThatIsNoJsonIsALoadError) {
    // An unclosed object, two numbers too large for a double, and a byte that is not valid UTF-8.
    for (const char* text : {"{", "1e999999", R"({"startScene": 8888888888E88888888})", "\xff"}) {
        SCOPED_TRACE(text);
        try {
            Content::parseJson(text, "project.json");
            ADD_FAILURE() << "parsed";
        } catch (const LoadError& e) {
            // Only the start is compared, because the rest is the parser's own wording.
            EXPECT_EQ(std::string(e.what()).find("project.json: object \"\": is not valid JSON: "), 0u) << e.what();
        }
    }
}
