/*
 * Checks the rendering components through their public calls: material properties and shader
 * lookup, the private copy a renderer makes of a shared material, property blocks, line positions
 * and particle playback. A test that creates game objects declares an Engine first and keeps it
 * for its whole body, while the plain material test uses none. Only the particle test advances
 * time, through Engine::run.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/log.h"
#include "host/render.h"

using namespace host;

TEST(Render, MaterialPropertiesAndDefaults) {
  Material m;
  EXPECT_EQ(m.shader(), Shader::Find("Standard"));
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  EXPECT_FALSE(m.HasProperty("_Hue"));

  auto sheet = makeTexture("crowd", 512, 512);
  m.setMainTexture(sheet);
  m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
  m.SetTextureScale("_MainTex", {0.25f, 0.5f});
  m.SetFloat("_Hue", 1.25f);
  m.setColor({1, 1, 1, 0.3f});
  EXPECT_EQ(m.mainTexture(), sheet);
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(m.mainTextureScale(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(m.GetFloat("_Hue"), 1.25f);
  // A float that was never set reads as 0, so HasProperty is the way to tell an absent property
  // from one set to 0.
  EXPECT_EQ(m.GetFloat("_Offset"), 0.f);
  EXPECT_EQ(m.color().a, 0.3f);
  EXPECT_TRUE(m.HasProperty("_Hue"));

  EXPECT_EQ(Shader::Find("Transparent/Diffuse")->name(), "Transparent/Diffuse");
  EXPECT_EQ(Shader::Find("Crowd/Hue"), nullptr);
  auto crowd = Shader::Register("Crowd/Hue");
  EXPECT_EQ(Shader::Find("Crowd/Hue"), crowd);
}

TEST(Render, RendererMaterialIsItsOwnCopy) {
  Engine e;
  auto kit = makeMaterial("kit");
  auto& a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a.setSharedMaterial(kit);
  b.setSharedMaterial(kit);

  kit->SetFloat("_Offset", 2);  // the shared material reaches both
  EXPECT_EQ(b.sharedMaterial()->GetFloat("_Offset"), 2.f);

  // The first material() call copies the shared material with its current values, so _Offset
  // arrives as 2. Later changes to the copy stay out of kit and out of b.
  MaterialRef own = a.material();
  EXPECT_NE(own, kit);
  EXPECT_EQ(a.material(), own) << "the copy is made once";
  own->setShader(Shader::Find("Transparent/Diffuse"));
  EXPECT_EQ(kit->shader(), Shader::Find("Standard"));
  EXPECT_EQ(b.sharedMaterial(), kit);
  EXPECT_EQ(own->GetFloat("_Offset"), 2.f);

  auto none = GameObject::Create("C")->AddComponent<MeshRenderer>().material();
  EXPECT_EQ(none, nullptr);
}

TEST(Render, PropertyBlocksArePerRenderer) {
  Engine e;
  auto& a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto& b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  MaterialPropertyBlock block;
  block.SetFloat("_Hue", 0.75f);
  a.SetPropertyBlock(block);
  // The block is reused on purpose: a must keep 0.75 after the change to 1.5, which shows that the
  // renderer stores values and not a reference to the block.
  block.SetFloat("_Hue", 1.5f);
  b.SetPropertyBlock(block);
  MaterialPropertyBlock read;
  a.GetPropertyBlock(read);
  EXPECT_EQ(read.GetFloat("_Hue"), 0.75f);
  EXPECT_EQ(b.propertyBlock().GetFloat("_Hue"), 1.5f);
  EXPECT_TRUE(a.HasPropertyBlock());
  read.Clear();
  EXPECT_TRUE(read.isEmpty());
}

TEST(Render, LineRendererPositions) {
  Engine e;
  auto& line = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  line.setPositionCount(2);
  line.SetPosition(0, {0, 1, 0});
  line.SetPosition(1, {0, 1, 10});
  // With a count of 2 only indexes 0 and 1 exist. This write is logged and dropped, and the list
  // does not grow.
  line.SetPosition(2, {9, 9, 9});
  EXPECT_EQ(line.positions(), (std::vector<Vector3>{{0, 1, 0}, {0, 1, 10}}));
  EXPECT_TRUE(Log::contains("out of range"));
  EXPECT_EQ(line.GetPosition(5), Vector3());
}

TEST(Render, ParticlesPlayStopAndFinish) {
  Engine e;
  ParticleSystem* burstP = nullptr;
  ParticleSystem* sparksP = nullptr;
  GameObject* root = Instantiate(makePrefab("Confetti", [&](GameObject& r) {
    burstP = &r.AddComponent<ParticleSystem>();
    burstP->playOnAwake = false;
    sparksP = &GameObject::Create("Sparks", &r.transform())->AddComponent<ParticleSystem>();
    sparksP->loop = false;
    sparksP->duration = 1;
  }));
  ParticleSystem& burst = *burstP;
  ParticleSystem& sparks = *sparksP;
  EXPECT_TRUE(sparks.isPlaying()) << "plays on awake";
  EXPECT_FALSE(burst.isPlaying());

  burst.Play();  // with children
  EXPECT_TRUE(burst.isPlaying());
  // One play came from waking up and the second from burst.Play() reaching its child.
  EXPECT_EQ(sparks.playCount(), 2);
  e.run(1.25, 0.25);
  EXPECT_FALSE(sparks.isPlaying()) << "a non-looping system ends after its duration";
  EXPECT_TRUE(burst.isPlaying()) << "a looping one plays on";

  // The false keeps this call to sparks alone; burst.Stop() below then stops the child as well.
  sparks.Play(false);
  burst.Stop();
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_FALSE(sparks.isPlaying());

  burst.Play();
  root->SetActive(false);
  EXPECT_FALSE(burst.isPlaying());
  // The refused call is not remembered: once the root is active again, burst stays silent because
  // its playOnAwake is false.
  burst.Play();
  EXPECT_FALSE(burst.isPlaying()) << "an inactive system does not play";
  root->SetActive(true);
  EXPECT_TRUE(sparks.isPlaying()) << "enabling replays a play-on-awake system";
  EXPECT_FALSE(burst.isPlaying());
}
