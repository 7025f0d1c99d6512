#pragma once
// Internal to the GL renderer: vertices of interleaved floats, and the layout every mesh uses.
#include <epoxy/gl.h>
#include <initializer_list>

namespace ks::gl {

/// A mesh vertex: position 3, normal 3, uv 2, colour 4.
constexpr int kMeshFloatsPerVertex = 12;

/// Enables attributes 0, 1, ... of the bound vertex array, attribute i being `sizes[i]` floats, each
/// vertex their run in the bound buffer.
void defineFloatAttributes(std::initializer_list<GLint> sizes);
/// The mesh vertex layout on the bound vertex array and buffer.
void defineMeshAttributes();

} // namespace ks::gl
