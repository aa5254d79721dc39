#version 330 core
// tGLDevice's fragment stage: texture stage 0 (colour: texture op lit colour;
// alpha: argument 1 op lit alpha), the specular sum, then the alpha test on
// the 0..255 scale.
//
// TOP_*, TA_* and CMP_* are #defines the device inserts after the #version
// line from the state values of Device3D.h (ShaderSources.cpp). In the GLSL
// ES variant (WebGL2, which has no clamp-to-border) TEXTURE_BORDER is
// defined: an axis addressed "border" samples transparent black outside 0..1.

in vec4 vColor;
in vec3 vSpecular;
in vec2 vTexCoord;

uniform sampler2D uTexture;
uniform bool uTextured;
uniform int uColorOp;
uniform int uAlphaOp;
uniform int uAlphaArg1;
uniform bool uAlphaTest;
uniform int uAlphaFunc;
uniform int uAlphaRef;
#ifdef TEXTURE_BORDER
uniform bvec2 uBorder;  // u, v addressed "border"
#endif

out vec4 fragColor;

vec4 Combine(int op, vec4 arg1, vec4 arg2) {
  switch (op) {
    case TOP_SELECTARG1: return arg1;
    case TOP_SELECTARG2: return arg2;
    case TOP_MODULATE: return arg1 * arg2;
    case TOP_MODULATE2X: return 2.0 * arg1 * arg2;
    case TOP_MODULATE4X: return 4.0 * arg1 * arg2;
    case TOP_ADD: return arg1 + arg2;
    default: return arg2;  // disabled or unsupported: the lit colour
  }
}

bool PassesAlphaTest(int value) {
  switch (uAlphaFunc) {
    case CMP_NEVER: return false;
    case CMP_LESS: return value < uAlphaRef;
    case CMP_EQUAL: return value == uAlphaRef;
    case CMP_LESSEQUAL: return value <= uAlphaRef;
    case CMP_GREATER: return value > uAlphaRef;
    case CMP_NOTEQUAL: return value != uAlphaRef;
    case CMP_GREATEREQUAL: return value >= uAlphaRef;
    default: return true;  // always, or unknown
  }
}

vec4 Sample(vec2 at) {
#ifdef TEXTURE_BORDER
  bvec2 outside = bvec2(at.x < 0.0 || at.x > 1.0, at.y < 0.0 || at.y > 1.0);
  if ((uBorder.x && outside.x) || (uBorder.y && outside.y)) return vec4(0.0);
#endif
  return texture(uTexture, at);
}

void main() {
  vec4 texel = uTextured ? Sample(vTexCoord) : vec4(1.0);
  vec3 colour = vColor.rgb;
  float alpha = vColor.a;
  if (uColorOp != TOP_DISABLE) {
    colour = clamp(Combine(uColorOp, texel, vColor), 0.0, 1.0).rgb;
    vec4 alphaArg1 = uAlphaArg1 == TA_TEXTURE ? texel : vColor;
    alpha = clamp(Combine(uAlphaOp, alphaArg1, vColor), 0.0, 1.0).a;
  }
  colour = clamp(colour + vSpecular, 0.0, 1.0);
  if (uAlphaTest && !PassesAlphaTest(int(floor(alpha * 255.0 + 0.5)))) discard;
  fragColor = vec4(colour, alpha);
}
