#version 330 core
// tGLDevice's vertex stage. Transforms with the row-vector matrices (uploaded
// untransposed, so GLSL sees their transposes and Proj * View * World * pos is
// the row-vector product), maps depth 0..1 onto GL's -w..w, and lights per
// vertex in view space. Compiled twice: with UNLIT_PROGRAM defined it is the
// program of unlit draws, without the lighting code, which a software
// renderer would otherwise run for every vertex even where uLighting is off.
//
// ATTRIB_* and MAX_LIGHTS are #defines the device inserts after the #version
// line from its own constants (ShaderSources.cpp). In the GLSL ES variant
// (WebGL2, which has no BGRA attribute size) VERTEX_COLOR_BYTES is defined:
// the colour 0xAARRGGBB arrives as its memory bytes B, G, R, A.

layout(location = ATTRIB_POSITION) in vec3 aPosition;
layout(location = ATTRIB_NORMAL) in vec3 aNormal;
layout(location = ATTRIB_COLOR) in vec4 aColor;  // the vertex's diffuse colour and alpha
layout(location = ATTRIB_TEXCOORD) in vec2 aTexCoord;

uniform mat4 uWorld;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;               // inverse transpose of world * view
uniform bool uLighting;
uniform bool uNormalize;
uniform bool uSpecularEnable;
uniform vec3 uGlobalAmbient;
uniform vec3 uMaterialAmbient;
uniform vec3 uMaterialSpecular;
uniform vec3 uMaterialEmissive;
uniform float uMaterialPower;

uniform bool uLightOn[MAX_LIGHTS];
uniform vec3 uLightPosition[MAX_LIGHTS];  // view space
uniform vec3 uLightDiffuse[MAX_LIGHTS];
uniform vec3 uLightSpecular[MAX_LIGHTS];
uniform vec3 uLightAmbient[MAX_LIGHTS];
uniform vec4 uLightFactors[MAX_LIGHTS];   // range, attenuation 0, 1, 2

out vec4 vColor;
out vec3 vSpecular;
out vec2 vTexCoord;

void main() {
#ifdef VERTEX_COLOR_BYTES
  vec4 diffuseColor = aColor.bgra;
#else
  vec4 diffuseColor = aColor;
#endif
  vec4 viewPosition = uView * (uWorld * vec4(aPosition, 1.0));
  vec4 clip = uProjection * viewPosition;
  clip.z = clip.z * 2.0 - clip.w;
  gl_Position = clip;
  vTexCoord = aTexCoord;
  vSpecular = vec3(0.0);
#ifdef UNLIT_PROGRAM
  vColor = diffuseColor;
#else
  if (!uLighting) {
    vColor = diffuseColor;
    return;
  }

  vec3 n = uNormalMatrix * aNormal;
  float normalLength = length(n);
  if (uNormalize && normalLength > 0.0) n /= normalLength;
  vec3 p = viewPosition.xyz;
  float eyeDistance = length(p);
  vec3 toEye = eyeDistance > 0.0 ? -p / eyeDistance : vec3(0.0, 0.0, -1.0);

  vec3 ambient = uGlobalAmbient;
  vec3 diffuse = vec3(0.0);
  vec3 specular = vec3(0.0);
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (!uLightOn[i]) continue;
    vec3 toLight = uLightPosition[i] - p;
    float d = length(toLight);
    vec4 f = uLightFactors[i];
    if (d > f.x) continue;
    float denominator = f.y + f.z * d + f.w * d * d;
    float attenuation = denominator > 0.0 ? 1.0 / denominator : 1.0;
    vec3 l = d > 0.0 ? toLight / d : n;
    diffuse += attenuation * uLightDiffuse[i] * max(dot(n, l), 0.0);
    ambient += attenuation * uLightAmbient[i];
    if (uSpecularEnable) {
      vec3 halfway = l + toEye;
      float halfwayLength = length(halfway);
      float nh = halfwayLength > 0.0 ? max(dot(n, halfway / halfwayLength), 0.0) : 0.0;
      float highlight = nh > 0.0 ? pow(nh, uMaterialPower) : 0.0;
      specular += attenuation * uLightSpecular[i] * highlight;
    }
  }
  vec3 lit = uMaterialEmissive + uMaterialAmbient * ambient + diffuseColor.rgb * diffuse;
  vColor = vec4(clamp(lit, 0.0, 1.0), diffuseColor.a);
  vSpecular = clamp(uMaterialSpecular * specular, 0.0, 1.0);
#endif
}
